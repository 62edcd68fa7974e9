#include "../platform/Window.h"
#include <tamiltext/Codec.h>
#include <sys/stat.h>
#include <string>
