#include <datafiles/CSettings.h>
