#include <QWidget>
#include "dictionary/CDictionaryDlg.h"
