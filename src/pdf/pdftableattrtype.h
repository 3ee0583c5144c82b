#pragma once

// The table attribute codes the table property panel emits and the report table items apply.
enum TableAttrType : int {
    TableAttrAlignment = 0, // sub-code 0 left, 1 right, 2 centre
    TableAttrRowColumnEdit = 1, // 0 insert a row, 1 insert a column, 2 delete a row, 3 delete a column
    TableAttrTextColor = 2, // 0 black, 1 red, 2 blue, 3 orange, 4 green
    TableAttrRowShown = 3, // sub-code the row index, value true shown
};
