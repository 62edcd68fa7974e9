#include "dictionary/CDictionaryDlg.h"
