#include "../browser/CBrowserDlg.h"
