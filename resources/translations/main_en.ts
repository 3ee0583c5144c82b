<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AddAnalysisObjBtn</name>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>添加到</source>
        <translation>Add to</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>移动到</source>
        <translation>Move to</translation>
    </message>
</context>
<context>
    <name>AlbumDetailPanel</name>
    <message>
        <source>详细信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Measurement parameters</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Reflected temp.</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Ambient temp.</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Target distance</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Dew point</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Relative humidity</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Atmospheric temp.</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Atm. transmittance</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Center temp.</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max. temp.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min. temp.</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR resolution</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Capture time</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Edit time</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>File location</translation>
    </message>
    <message>
        <source>相册</source>
        <translation>Album</translation>
    </message>
</context>
<context>
    <name>AlbumDeviceController</name>
    <message>
        <source>连接成功</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Disconnect from </translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Connect device</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>下载成功，并保存到本地相册</source>
        <translation>Downloaded and saved to the local album</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>下载失败%1</source>
        <translation>Download failed (error %1)</translation>
    </message>
    <message>
        <source>下载已取消</source>
        <translation>Download cancelled</translation>
    </message>
</context>
<context>
    <name>AlbumDeviceLink</name>
    <message>
        <source>请打开%1的数据共享开关和开启FTP服务</source>
        <translation>Please turn on data sharing and the FTP service of the %1</translation>
    </message>
    <message>
        <source>请连接%1的热点和开启FTP服务</source>
        <translation>Please connect to the hotspot of the %1 and turn on its FTP service</translation>
    </message>
    <message>
        <source>请设置%1的USB模式</source>
        <translation>Please set the USB mode of the %1</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Please connect to the hotspot of the %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>请开启%1的FTP服务</source>
        <translation>Please turn on the FTP service of the %1</translation>
    </message>
    <message>
        <source>连接成功</source>
        <translation>Connected</translation>
    </message>
</context>
<context>
    <name>AlbumFileActions</name>
    <message>
        <source>添加成功</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>空间不足，移动文件需要 %1 MB</source>
        <translation>Not enough space; moving the files needs %1 MB</translation>
    </message>
    <message>
        <source>移动成功</source>
        <translation>Moved</translation>
    </message>
    <message>
        <source>无可分析文件</source>
        <translation>No file can be analysed</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation> is in use or protected and was not deleted</translation>
    </message>
    <message>
        <source>是否删除</source>
        <translation>Delete?</translation>
    </message>
    <message>
        <source>权限不足，删除失败</source>
        <translation>Permission denied; delete failed</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，未能移动：%2</source>
        <translation>%1 files moved; not moved: %2</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，%2 个文件未能移动</source>
        <translation>%1 files moved; %2 files could not be moved</translation>
    </message>
</context>
<context>
    <name>AlbumFolderActions</name>
    <message>
        <source>命名为空</source>
        <translation>The name is empty</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>The folder already exists</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>权限不足，重命名失败</source>
        <translation>Permission denied; rename failed</translation>
    </message>
    <message>
        <source>相册文件夹不存在，需重新设置</source>
        <translation>The album folder does not exist; please set it again</translation>
    </message>
</context>
<context>
    <name>AnalysisListWidget</name>
    <message>
        <source>删除所有</source>
        <translation>Delete all</translation>
    </message>
</context>
<context>
    <name>AnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>The previous smart outline is still being created...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>Smart outline could not be created</translation>
    </message>
</context>
<context>
    <name>AnalysisWidget</name>
    <message>
        <source>无法跳转到录像的这个位置</source>
        <translation>Could not go to this point of the recording</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>This file cannot be analysed</translation>
    </message>
    <message>
        <source>Vexo调节</source>
        <translation>Vexo adjustment</translation>
    </message>
    <message>
        <source>是否保存</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>退出投屏</source>
        <translation>Exit full screen</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>The file does not exist; save failed</translation>
    </message>
</context>
<context>
    <name>BaseSettingWidget</name>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Distance unit</translation>
    </message>
</context>
<context>
    <name>BrowsingPage</name>
    <message>
        <source>连接设备</source>
        <translation>Connect device</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Please download it first</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>This file cannot be analysed</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>添加本地文件夹</source>
        <translation>Add local folder</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Expand side bar</translation>
    </message>
    <message>
        <source>添加到</source>
        <translation>Add to</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analyze</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>按编辑时间</source>
        <translation>By edit time</translation>
    </message>
    <message>
        <source>按文件名称</source>
        <translation>By file name</translation>
    </message>
    <message>
        <source>按文件大小</source>
        <translation>By file size</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>No data</translation>
    </message>
</context>
<context>
    <name>CategorySideBar</name>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
</context>
<context>
    <name>ChartAttrWidget</name>
    <message>
        <source>直方图</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Line chart</translation>
    </message>
</context>
<context>
    <name>ChoiceDialogBase</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ClearTempToolTipDialog</name>
    <message>
        <source>是否删除全部工具</source>
        <translation>Delete all tools?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ColorPaletteDialog</name>
    <message>
        <source>自定义色板名称不能为空</source>
        <translation>The custom palette name cannot be empty</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入自定义色板名称</source>
        <translation>Palette name</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>ColorPaletteShowWidget</name>
    <message>
        <source>白热</source>
        <translation>White hot</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Black hot</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Red hot</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Iron red</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Rainbow HC</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>High alarm</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Low alarm</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Range alarm</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Double-click to edit</translation>
    </message>
</context>
<context>
    <name>ColorpaletteBtn</name>
    <message>
        <source>未定义</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>单击编辑色板</source>
        <translation>Click to edit the palette</translation>
    </message>
</context>
<context>
    <name>ConnectToFileDialog</name>
    <message>
        <source>关联文件</source>
        <translation>Capture folder</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>CurAlbumCategoryWidget</name>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>DateTimeWidget</name>
    <message>
        <source>此刻</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>一</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>二</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>三</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>四</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>五</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>六</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Sun</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>没有可以打开此文件的程序：%1</source>
        <translation>No program can open this file: %1</translation>
    </message>
</context>
<context>
    <name>DevTypeSelectDialog</name>
    <message>
        <source>选择连接设备</source>
        <translation>Choose the device</translation>
    </message>
    <message>
        <source>%1 和 %2 请通过“登录”→“IP登陆”连接</source>
        <translation>Connect %1 and %2 through “Log in” → “IP login”</translation>
    </message>
</context>
<context>
    <name>DiffMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>测温对比</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Full image</translation>
    </message>
</context>
<context>
    <name>DocSettingWidget</name>
    <message>
        <source>上传Logo</source>
        <translation>Add logo</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Reviewer</translation>
    </message>
    <message>
        <source>报告名称</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Default album folder</translation>
    </message>
    <message>
        <source>默认FTP路径</source>
        <translation>Default FTP folder</translation>
    </message>
    <message>
        <source>默认云热像路径</source>
        <translation>Default cloud thermal folder</translation>
    </message>
    <message>
        <source>默认PDF导出路径</source>
        <translation>Default PDF export folder</translation>
    </message>
    <message>
        <source>默认多图统计配置文件路径</source>
        <translation>Default multi-image configuration folder</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Select folder</translation>
    </message>
</context>
<context>
    <name>DoodleOptWidget</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DownDialog</name>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>正在下载 %1/%2</source>
        <translation>Downloading %1/%2</translation>
    </message>
</context>
<context>
    <name>DynamicHoverWidget</name>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export failed</translation>
    </message>
</context>
<context>
    <name>ExportKtrExcelWorker</name>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Full image</translation>
    </message>
</context>
<context>
    <name>ExportMimgPdfDialog</name>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>The PDF file is in use; export failed</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>PDF编辑</source>
        <translation>PDF editing</translation>
    </message>
</context>
<context>
    <name>ExportTypeDialog</name>
    <message>
        <source>选择导出类型</source>
        <translation>Choose the export type</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FileSelectDialog</name>
    <message>
        <source>选择图片文件</source>
        <translation>Select image files</translation>
    </message>
    <message>
        <source>选择媒体文件</source>
        <translation>Select media files</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Select images</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>已选择:</source>
        <translation>Selected:</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favorite</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>拍摄关联文件</source>
        <translation>Capture folder</translation>
    </message>
</context>
<context>
    <name>FolderChoiceDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FooterWidget</name>
    <message>
        <source>审核人</source>
        <translation>Reviewer</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>FunScale</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>GTemperatureMarkInfo</name>
    <message>
        <source>中心温</source>
        <translation>Center temp.</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max. temp.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min. temp.</translation>
    </message>
    <message>
        <source>测温中心</source>
        <translation>Center spot</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>GraphicsView</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exported</translation>
    </message>
</context>
<context>
    <name>HeaderWidget</name>
    <message>
        <source>报告人</source>
        <translation>Reporter</translation>
    </message>
</context>
<context>
    <name>HistogramDisplayWidget</name>
    <message>
        <source>直方图</source>
        <translation>Histogram</translation>
    </message>
</context>
<context>
    <name>IRParamSetting</name>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Reflected temp.</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Ambient temp.</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Relative humidity</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Target distance</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Atmospheric temp.</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Atm. transmittance</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Dew point</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Global measurement parameters</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ImageAdjustSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
</context>
<context>
    <name>ImagePdfOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>添加空白页</source>
        <translation>Add blank page</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>选择图片已经加载</source>
        <translation>The selected images are already loaded</translation>
    </message>
    <message>
        <source>选择图片格式不支持</source>
        <translation>The selected image format is not supported</translation>
    </message>
</context>
<context>
    <name>Img3DDialog</name>
    <message>
        <source>提示：长按鼠标右键，并移动鼠标可以旋转3D图像  </source>
        <translation>Tip: hold the right mouse button and move the mouse to rotate the 3D image  </translation>
    </message>
    <message>
        <source>还原视角</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>ImgModelWidget</name>
    <message>
        <source>热成像</source>
        <translation>Thermal</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Picture in picture</translation>
    </message>
    <message>
        <source>双通道</source>
        <translation>Dual channel</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ImgSettingWidget</name>
    <message>
        <source>细节增强</source>
        <translation>Detail enhancement</translation>
    </message>
    <message>
        <source>高温差均衡成像</source>
        <translation>Wide dynamic range</translation>
    </message>
</context>
<context>
    <name>InputTextDialog</name>
    <message>
        <source>新建文件夹</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Enter:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>IpLoginDialog</name>
    <message>
        <source>IP登陆</source>
        <translation>IP login</translation>
    </message>
    <message>
        <source>请输入ip</source>
        <translation>Enter the IP address</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Enter the user name</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>ip不能为空</source>
        <translation>The IP address cannot be empty</translation>
    </message>
    <message>
        <source>ip地址错误</source>
        <translation>Invalid IP address</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>The user name cannot be empty</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Wrong password</translation>
    </message>
</context>
<context>
    <name>IrAttrWidget</name>
    <message>
        <source>分析工具显示</source>
        <translation>Show analysis tools</translation>
    </message>
    <message>
        <source>色条显示</source>
        <translation>Show color bar</translation>
    </message>
    <message>
        <source>高温点显示</source>
        <translation>Show hot spot</translation>
    </message>
    <message>
        <source>低温点显示</source>
        <translation>Show cold spot</translation>
    </message>
    <message>
        <source>中心点显示</source>
        <translation>Show center spot</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Thermal</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Picture in picture</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>校准可见光</source>
        <translation>Align visible</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Full image marks</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Image mode</translation>
    </message>
</context>
<context>
    <name>IsoLineModelWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>IsothermModelWidget</name>
    <message>
        <source>自动等温</source>
        <translation>Auto isotherm</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manual isotherm</translation>
    </message>
    <message>
        <source>触控</source>
        <translation>Isotherm by click</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherm above</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherm below</translation>
    </message>
    <message>
        <source>区间等温</source>
        <translation>Isotherm interval</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>LazyFileBrowseListWidget</name>
    <message>
        <source>取消收藏</source>
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>取消标记</source>
        <translation>Remove mark</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Mark</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>请输入账号</source>
        <translation>Enter the account</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>匿名</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Cloud service login</translation>
    </message>
    <message>
        <source>FTP登陆</source>
        <translation>FTP login</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>退出登陆</source>
        <translation>Log out</translation>
    </message>
</context>
<context>
    <name>LoginTypeSelectDialog</name>
    <message>
        <source>选择登陆类型</source>
        <translation>Choose the login type</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Cloud service login</translation>
    </message>
    <message>
        <source>IP登陆</source>
        <translation>IP login</translation>
    </message>
</context>
<context>
    <name>LogoAttrWidget</name>
    <message>
        <source>公司名称修改</source>
        <translation>Change company name</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Reviewer</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>请输入公司名称</source>
        <translation>Enter the company name</translation>
    </message>
    <message>
        <source>请输入报告人</source>
        <translation>Enter the reporter</translation>
    </message>
    <message>
        <source>请输入审核人员</source>
        <translation>Enter the reviewer</translation>
    </message>
    <message>
        <source>请输入日期</source>
        <translation>Enter the date</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGO</translation>
    </message>
    <message>
        <source>LOGO修改</source>
        <translation>Change logo</translation>
    </message>
</context>
<context>
    <name>MImgPdfGraphicsView</name>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>MImgPdfLineChartWidget</name>
    <message>
        <source>统计图</source>
        <translation>Chart</translation>
    </message>
</context>
<context>
    <name>MImgPdfLogoWidget</name>
    <message>
        <source>公司名称：</source>
        <translation>Company name:</translation>
    </message>
    <message>
        <source>报告人：</source>
        <translation>Reporter:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>审核人:</source>
        <translation>Reviewer:</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>导出日期</source>
        <translation>Export date</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Reviewer</translation>
    </message>
</context>
<context>
    <name>MImgPdfNoteWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Double-click to enter a title</translation>
    </message>
    <message>
        <source>双击输入备注</source>
        <translation>Double-click to enter a note</translation>
    </message>
</context>
<context>
    <name>MImgPdfToolTableWidget</name>
    <message>
        <source>统计分析数据</source>
        <translation>Statistics data</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>登陆成功</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>用户名密码有误，登陆失败</source>
        <translation>Wrong user name or password; login failed</translation>
    </message>
    <message>
        <source>登陆失败</source>
        <translation>Login failed</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Thermal camera companion</translation>
    </message>
    <message>
        <source>这些文件无法读取，已改名保留，程序已重新建立空白文件：</source>
        <translation>These files could not be read. Each was kept under a new name, and the program started a new, empty one in its place:</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>Damaged files</translation>
    </message>
    <message>
        <source>设置无法保存，更改只在本次运行中有效</source>
        <translation>The settings cannot be saved; changes last only until the program closes</translation>
    </message>
    <message>
        <source>报告尚未导出，是否不导出直接关闭？</source>
        <translation>The report has not been exported. Close without exporting?</translation>
    </message>
</context>
<context>
    <name>MarkToolWidget</name>
    <message>
        <source>中心温</source>
        <translation>Center temp.</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max. temp.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min. temp.</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MeasurementFileInfo</name>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR resolution</translation>
    </message>
    <message>
        <source>测温范围</source>
        <translation>Temperature range</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Capture time</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Edit time</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>File location</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MeasurementRangeSetting</name>
    <message>
        <source>测温范围</source>
        <translation>Temperature range</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>自动量程</source>
        <translation>Auto range</translation>
    </message>
</context>
<context>
    <name>MeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Full image</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>No line chart!</translation>
    </message>
</context>
<context>
    <name>MediaAnalyisWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Remove files</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Expand side bar</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-resolution</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Measurement parameters</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Mouse tracking</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isotherm</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exported</translation>
    </message>
</context>
<context>
    <name>MediaAnalysisForm</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation type="vanished">Add files</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation type="vanished">Remove files</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation type="vanished">Expand side bar</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation type="vanished">Photo</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation type="vanished">1:1</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation type="vanished">Full screen</translation>
    </message>
    <message>
        <source>超分</source>
        <translation type="vanished">Super-resolution</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation type="vanished">Measurement parameters</translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="vanished">Save</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="vanished">PDF</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation type="vanished">Mouse tracking</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation type="vanished">Isotherm lines</translation>
    </message>
    <message>
        <source>更多</source>
        <translation type="vanished">More</translation>
    </message>
</context>
<context>
    <name>MediaExports</name>
    <message>
        <source>当前文件正在分析无法保存</source>
        <translation>The file is being analysed and cannot be saved</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Not enough space</translation>
    </message>
    <message>
        <source>相册文件夹不存在</source>
        <translation>The album folder does not exist</translation>
    </message>
    <message>
        <source>截图成功</source>
        <translation>Screenshot saved</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>KTR视频无法导出Pdf</source>
        <translation>A KTR video cannot be exported to PDF</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Temperature statistics</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>MediaOpenedFiles</name>
    <message>
        <source>%1已经添加</source>
        <translation>%1 has already been added</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>相册</source>
        <translation>Album</translation>
    </message>
</context>
<context>
    <name>MediaToolBar</name>
    <message>
        <source>测温分析数量已达上限</source>
        <translation>The maximum number of measurement tools is reached</translation>
    </message>
    <message>
        <source>非KTR视频无法打开折线图</source>
        <translation>Only KTR videos have a line chart</translation>
    </message>
</context>
<context>
    <name>MediaToolResults</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>The maximum number of comparison groups is reached</translation>
    </message>
</context>
<context>
    <name>MoreTransformWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MoveBtn</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>Mp4PlayerDialog</name>
    <message>
        <source>视频播放</source>
        <translation>Video player</translation>
    </message>
</context>
<context>
    <name>MultiImgStatisticWidget</name>
    <message>
        <source>开始时间</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>EXCEL</source>
        <translation>EXCEL</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Expand side bar</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Remove files</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>显示内容</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>图片张数</source>
        <translation>Image count</translation>
    </message>
    <message>
        <source>首张图片时间</source>
        <translation>First image time</translation>
    </message>
    <message>
        <source>尾张图片时间</source>
        <translation>Last image time</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请输入需要的备注内容</source>
        <translation>Enter the note</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max. temp.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min. temp.</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Center temp.</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>配置文件</source>
        <translation>Configuration file </translation>
    </message>
    <message>
        <source>无法打开指定路径</source>
        <translation>Cannot open the path</translation>
    </message>
    <message>
        <source>无分析图片</source>
        <translation>No image to analyse</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>无分析图片，无法保存</source>
        <translation>No image to analyse; nothing to save</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Open failed</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Multi-image</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>开始时间不能大于结束时间</source>
        <translation>The start time cannot be after the end time</translation>
    </message>
    <message>
        <source>文件占用，请关闭后重新导出</source>
        <translation>The file is in use; close it and export again</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>This file cannot be analysed</translation>
    </message>
</context>
<context>
    <name>NavWidget</name>
    <message>
        <source>浏览档案</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>实时分析</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>多媒体分析</source>
        <translation>Media analysis</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Multi-image</translation>
    </message>
    <message>
        <source>报告编辑</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>NetWorkWidget</name>
    <message>
        <source>登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>网络正忙</source>
        <translation>The network is busy</translation>
    </message>
    <message>
        <source>此版本不提供云服务登录</source>
        <translation>Cloud login is not available in this version</translation>
    </message>
</context>
<context>
    <name>OtherOptWidget</name>
    <message>
        <source>折线图</source>
        <translation>Line chart</translation>
    </message>
    <message>
        <source>直方图</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>图像调节</source>
        <translation>Image adjustment</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>PdfDataSource</name>
    <message>
        <source>设备型号</source>
        <translation>Device model</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR resolution</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Capture time</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Report time</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max. temp.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min. temp.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Avg. temp.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Refl. temp.</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Amb. temp.</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Rel. humidity</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Dew point</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Full image</translation>
    </message>
</context>
<context>
    <name>PdfDiffTableWidget</name>
    <message>
        <source>区域对比分析</source>
        <translation>Area comparison</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
</context>
<context>
    <name>PdfEditForm</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation type="vanished">Add files</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation type="vanished">Remove files</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation type="vanished">Page settings</translation>
    </message>
</context>
<context>
    <name>PdfEditWidget</name>
    <message>
        <source>添加Logo</source>
        <translation>Add logo</translation>
    </message>
    <message>
        <source>添加标题</source>
        <translation>Add title</translation>
    </message>
    <message>
        <source>添加热成像照片</source>
        <translation>Add thermal image</translation>
    </message>
    <message>
        <source>添加可见光</source>
        <translation>Add visible image</translation>
    </message>
    <message>
        <source>添加测温参数</source>
        <translation>Add measurement parameters</translation>
    </message>
    <message>
        <source>添加测温分析表格</source>
        <translation>Add measurement table</translation>
    </message>
    <message>
        <source>添加测温对比表格</source>
        <translation>Add comparison table</translation>
    </message>
    <message>
        <source>添加产品信息</source>
        <translation>Add product information</translation>
    </message>
    <message>
        <source>添加折线图</source>
        <translation>Add line chart</translation>
    </message>
    <message>
        <source>添加直方图</source>
        <translation>Add histogram</translation>
    </message>
    <message>
        <source>添加表格</source>
        <translation>Add table</translation>
    </message>
    <message>
        <source>添加文本</source>
        <translation>Add text</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Expand side bar</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Remove files</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Page settings</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>This file cannot be analysed</translation>
    </message>
</context>
<context>
    <name>PdfGParamTableWidget</name>
    <message>
        <source>全局测温参数</source>
        <translation>Global measurement parameters</translation>
    </message>
</context>
<context>
    <name>PdfGraphicsView</name>
    <message>
        <source>公司名称</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>电气设备红外检查分析报告</source>
        <translation>Infrared inspection report of electrical equipment</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Global measurement parameters</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Area measurement analysis</translation>
    </message>
    <message>
        <source>对比测温分析</source>
        <translation>Comparison analysis</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>Smart meter</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Reviewer</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Device model</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR resolution</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Capture time</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Report time</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
</context>
<context>
    <name>PdfGraphicsviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>PdfImageInfoTableWidget</name>
    <message>
        <source>产品信息</source>
        <translation>Product information</translation>
    </message>
</context>
<context>
    <name>PdfMeterTableWidget</name>
    <message>
        <source>Smart meter</source>
        <translation>Smart meter</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>PdfReportExporter</name>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>The PDF file is in use; export failed</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>Word文件被占用导出失败</source>
        <translation>The Word file is in use; export failed</translation>
    </message>
</context>
<context>
    <name>PdfTemplateSelectDialog</name>
    <message>
        <source>报表编辑</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PdfTextWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Double-click to enter a title</translation>
    </message>
    <message>
        <source>双击输入文本</source>
        <translation>Double-click to enter text</translation>
    </message>
</context>
<context>
    <name>PdfToolTableWidget</name>
    <message>
        <source>区域测温分析</source>
        <translation>Area measurement analysis</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Full image</translation>
    </message>
</context>
<context>
    <name>PhotoModelSetting</name>
    <message>
        <source>倒计时</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Timed photo</translation>
    </message>
    <message>
        <source>时间间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>图像总数</source>
        <translation>Total images</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Timed recording</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>视频格式</source>
        <translation>Video format</translation>
    </message>
</context>
<context>
    <name>PresetTipDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>保存或者读取预设%1</source>
        <translation>Save or load preset %1</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Load</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>广角镜头</source>
        <translation>Wide-angle lens</translation>
    </message>
    <message>
        <source>标准镜头</source>
        <translation>Standard lens</translation>
    </message>
    <message>
        <source>中长焦镜头</source>
        <translation>Medium telephoto lens</translation>
    </message>
    <message>
        <source>长焦镜头</source>
        <translation>Telephoto lens</translation>
    </message>
    <message>
        <source>高温镜头</source>
        <translation>High-temperature lens</translation>
    </message>
    <message>
        <source>微距镜头</source>
        <translation>Macro lens</translation>
    </message>
    <message>
        <source>无镜头</source>
        <translation>No lens</translation>
    </message>
</context>
<context>
    <name>QrCodeImageShow</name>
    <message>
        <source>导出二维码</source>
        <translation>Export QR code</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>相册分类二维码</source>
        <translation>Album category QR codes</translation>
    </message>
</context>
<context>
    <name>QrCodeSettingWidget</name>
    <message>
        <source>二维码生成</source>
        <translation>QR code generator</translation>
    </message>
    <message>
        <source>请输入二维码</source>
        <translation>Enter the QR code text</translation>
    </message>
    <message>
        <source>生成二维码</source>
        <translation>Generate QR code</translation>
    </message>
    <message>
        <source>二维码记录</source>
        <translation>QR code records</translation>
    </message>
    <message>
        <source>生成pdf</source>
        <translation>Create PDF</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Export QR code</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exported</translation>
    </message>
</context>
<context>
    <name>QrcodeRecordWidget</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Export QR code</translation>
    </message>
</context>
<context>
    <name>RainbowColorExtractor</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>RemarkSetting</name>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请输入需要的备注内容</source>
        <translation>Enter the note</translation>
    </message>
</context>
<context>
    <name>RtAnalysisForm</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation type="vanished">Connect device</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation type="vanished">Freeze</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation type="vanished">Photo</translation>
    </message>
    <message>
        <source>录像</source>
        <translation type="vanished">Record</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation type="vanished">1:1</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation type="vanished">Full screen</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation type="vanished">Expand side bar</translation>
    </message>
    <message>
        <source>超分</source>
        <translation type="vanished">Super-resolution</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation type="vanished">Measurement parameters</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation type="vanished">Mouse tracking</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation type="vanished">Isotherm lines</translation>
    </message>
    <message>
        <source>更多</source>
        <translation type="vanished">More</translation>
    </message>
    <message>
        <source>快门</source>
        <translation type="vanished">Shutter</translation>
    </message>
    <message>
        <source>退出投屏模式</source>
        <translation type="vanished">Exit projection mode</translation>
    </message>
    <message>
        <source>进入投屏模式</source>
        <translation type="vanished">Enter projection mode</translation>
    </message>
</context>
<context>
    <name>RtAnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>The previous smart outline is still being created...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>Smart outline could not be created</translation>
    </message>
</context>
<context>
    <name>RtAnalysisWidget</name>
    <message>
        <source>实时分析</source>
        <translation type="vanished">Live</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Connect device</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Timed photo</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Timed recording</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>退出电动调焦</source>
        <translation>Stop motorised focus</translation>
    </message>
    <message>
        <source>开启电动调焦</source>
        <translation>Start motorised focus</translation>
    </message>
    <message>
        <source>请确认设备处于主界面亮屏状态</source>
        <translation>Make sure the camera shows its main screen with the display on</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Please connect to the hotspot of the %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>连接成功，请将设备返回主界面</source>
        <translation>Connected; please return the camera to its main screen</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Disconnect from </translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Expand side bar</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-resolution</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Measurement parameters</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Mouse tracking</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isotherm</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Shutter</translation>
    </message>
    <message>
        <source>退出投屏模式</source>
        <translation>Stop screen mirroring</translation>
    </message>
    <message>
        <source>进入投屏模式</source>
        <translation>Start screen mirroring</translation>
    </message>
    <message>
        <source>与%1的连接已断开</source>
        <translation>The connection to %1 was lost</translation>
    </message>
    <message>
        <source>无法获取测温参数文件</source>
        <translation>The temperature parameter files could not be fetched</translation>
    </message>
</context>
<context>
    <name>RtCapturePanel</name>
    <message>
        <source>相册文件夹不存在</source>
        <translation>The album folder does not exist</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>拍照成功</source>
        <translation>Photo saved</translation>
    </message>
    <message>
        <source>是否保存图片</source>
        <translation>Save the image?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Not enough space</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>录像成功</source>
        <translation>Recording saved</translation>
    </message>
    <message>
        <source>录制时间不足，录像失败</source>
        <translation>The recording is too short; recording failed</translation>
    </message>
    <message>
        <source>正在拍照或录制, 无法修改相册关联</source>
        <translation>A photo or recording is in progress; the capture folder cannot be changed</translation>
    </message>
    <message>
        <source>拍照失败：%1</source>
        <translation>Photo failed: %1</translation>
    </message>
</context>
<context>
    <name>RtMeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Full image</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>No line chart!</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Temperature statistics</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>文件占用，请重新导出</source>
        <translation>The file is in use; export again</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exported</translation>
    </message>
</context>
<context>
    <name>RtPictureCheck</name>
    <message>
        <source>无法识别相机的画面尺寸</source>
        <translation>The camera&apos;s picture size is not recognised</translation>
    </message>
    <message>
        <source>相机的画面尺寸已改变，请重新连接</source>
        <translation>The camera&apos;s picture size has changed; please reconnect</translation>
    </message>
    <message>
        <source>相机的画面与传感器尺寸不符</source>
        <translation>The camera&apos;s picture does not match the sensor size</translation>
    </message>
    <message>
        <source>缺少温度参数文件：%1</source>
        <translation>Temperature parameter files missing: %1</translation>
    </message>
    <message>
        <source>缺少温度参数文件</source>
        <translation>Temperature parameter files missing</translation>
    </message>
    <message>
        <source>未收到相机的温度标定数据</source>
        <translation>No temperature calibration received from the camera</translation>
    </message>
    <message>
        <source>未收到相机的图像数据</source>
        <translation>No image data received from the camera</translation>
    </message>
    <message>
        <source>未收到相机的预览图像</source>
        <translation>No preview image received from the camera</translation>
    </message>
    <message>
        <source>未收到相机的温度数据</source>
        <translation>No temperature data received from the camera</translation>
    </message>
</context>
<context>
    <name>RtToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Targets</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Full image</translation>
    </message>
</context>
<context>
    <name>RtToolListPanel</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>The maximum number of comparison groups is reached</translation>
    </message>
    <message>
        <source>测温分析数量已达上限</source>
        <translation>The maximum number of measurement tools is reached</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>拍摄模式</source>
        <translation>Capture mode</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Full image marks</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Image processing</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>设备设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>二维码生成</source>
        <translation>QR code generator</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>查看说明书</source>
        <translation>View manual</translation>
    </message>
    <message>
        <source>版本:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>设备红外检查分析报告</source>
        <translation>Infrared inspection report</translation>
    </message>
</context>
<context>
    <name>TableAttrWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Reflected temp.</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Ambient temp.</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Relative humidity</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Target distance</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Dew point</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Atm. transmittance</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Device model</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR resolution</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Capture time</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Report time</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max. temp.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min. temp.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Avg. temp.</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Global measurement parameters</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Area measurement analysis</translation>
    </message>
    <message>
        <source>区域对比分析</source>
        <translation>Area comparison</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>中心对齐</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>插入行</source>
        <translation>Insert row</translation>
    </message>
    <message>
        <source>插入列</source>
        <translation>Insert column</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Delete column</translation>
    </message>
</context>
<context>
    <name>TaggingSettingWidget</name>
    <message>
        <source>日期时间</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>色条</source>
        <translation>Color bar</translation>
    </message>
</context>
<context>
    <name>TempToolIRParamSetting</name>
    <message>
        <source>测温参数</source>
        <translation>Measurement parameters</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
</context>
<context>
    <name>TemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Temperature alarm</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Low temperature alarm</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>High temperature alarm</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Range alarm</translation>
    </message>
</context>
<context>
    <name>TemperatureMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>测温分析</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Full image</translation>
    </message>
</context>
<context>
    <name>TemperatureToolOptWidget</name>
    <message>
        <source>点测温</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>线测温</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>矩形测温</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形测温</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>智能描边</source>
        <translation>Smart outline</translation>
    </message>
    <message>
        <source>屏蔽</source>
        <translation>Exclusion area</translation>
    </message>
    <message>
        <source>预设1</source>
        <translation>Preset 1</translation>
    </message>
    <message>
        <source>预设2</source>
        <translation>Preset 2</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>TipWidget</name>
    <message>
        <source>查看</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>ToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Targets</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Full image</translation>
    </message>
</context>
<context>
    <name>ToolOperations</name>
    <message>
        <source>至少添加两个测温分析，否则无法对比</source>
        <translation>Add at least two measurement tools to compare</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>无测温分析无法保存预设</source>
        <translation>No measurement tools; the preset cannot be saved</translation>
    </message>
    <message>
        <source>屏蔽框数量已到上限</source>
        <translation>The maximum number of exclusion areas is reached</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>ToolTemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Temperature alarm</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Low temperature alarm</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>High temperature alarm</translation>
    </message>
</context>
<context>
    <name>TransformOptWidget</name>
    <message>
        <source>水平翻转</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>TwoChoiceDialog</name>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>VPlayerWidget</name>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>VexoAdjustDialog</name>
    <message>
        <source>Vexo调节</source>
        <translation>Vexo adjustment</translation>
    </message>
    <message>
        <source>自动校准</source>
        <translation>Auto align</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>VideoRecordWidget</name>
    <message>
        <source>还有%1s开始录像</source>
        <translation>Recording starts in %1 s</translation>
    </message>
</context>
<context>
    <name>VoicePlayer</name>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>VoiceRecorderWidget</name>
    <message>
        <source>录音文件已经存在，删除后录制</source>
        <translation>A voice note exists; delete it before recording</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>No recording device</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>File in use</translation>
    </message>
    <message>
        <source>录音失败</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>备注音频</source>
        <translation>Voice note</translation>
    </message>
</context>
<context>
    <name>鼠标追踪</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
</context>
</TS>
