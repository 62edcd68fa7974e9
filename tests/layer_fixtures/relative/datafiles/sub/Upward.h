#include "../../analyser/Analyser.h"
