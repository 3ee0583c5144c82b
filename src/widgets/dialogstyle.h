#pragma once

#include <QString>

// Style sheet of the kit's dialog buttons ("确定", "取消"): grey plate, orange when focused or checked.
QString dialogButtonStyle();
