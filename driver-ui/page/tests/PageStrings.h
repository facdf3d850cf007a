#pragma once
// The texts of the page's string table, by id, as a user reads them.

inline const wchar_t* const PageString[] = {
    nullptr,
    L"58mm 热敏纸卷",
    L"以点图方式打印文档内容",
    L"使用打印机硬字体打印文档中的文本内容",
    L"打印机以实际设定的页面大小来打印文档",
    L"打印机以实际要打印内容的行数打印和走纸",
    L"打印时,会在最后一页内容打印完成后立即停止打印,而不会按照页面设置的长度打印到页尾",
    L"在打印前,先自动检测打印机的id",
    L"打印前不用检测打印机id",
    L"打印完成后,自动开启钱箱",
    L"打印完成后,不用开启钱箱",
};
