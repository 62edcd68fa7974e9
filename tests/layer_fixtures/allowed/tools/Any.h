#include "app/CDictionaryApp.h"
