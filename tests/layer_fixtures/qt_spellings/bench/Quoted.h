#include "QString"
