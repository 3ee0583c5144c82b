#include "filemodellog.h"

Q_LOGGING_CATEGORY(lcFileModel, "thermal.filemodel", QtInfoMsg)
