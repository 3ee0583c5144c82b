<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="zh_CN">
<context>
    <name>AddAnalysisObjBtn</name>
    <message>
        <source>添加</source>
        <translation>Přidat</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>添加到</source>
        <translation>Přidat do</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>移动到</source>
        <translation>Přesunout do</translation>
    </message>
</context>
<context>
    <name>AlbumDetailPanel</name>
    <message>
        <source>详细信息</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parametry měření</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisivita</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Odražená teplota</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Okolní teplota</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Vzdálenost objektu</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Rosný bod</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Relativní vlhkost</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Teplota atmosféry</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Propustnost atm.</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Tepl. středu</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max. tepl.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min. tepl.</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Velikost souboru</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozlišení IR</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Čas pořízení</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Čas úpravy</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Umístění souboru</translation>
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
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Odpojit zařízení </translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Připojit kameru</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Připojení se nezdařilo</translation>
    </message>
    <message>
        <source>下载成功，并保存到本地相册</source>
        <translation>Staženo a uloženo do místního alba</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Stažení se nezdařilo</translation>
    </message>
    <message>
        <source>下载失败%1</source>
        <translation>Stažení se nezdařilo (chyba %1)</translation>
    </message>
    <message>
        <source>下载已取消</source>
        <translation>Stahování zrušeno</translation>
    </message>
</context>
<context>
    <name>AlbumDeviceLink</name>
    <message>
        <source>请打开%1的数据共享开关和开启FTP服务</source>
        <translation>Zapněte sdílení dat a službu FTP kamery %1</translation>
    </message>
    <message>
        <source>请连接%1的热点和开启FTP服务</source>
        <translation>Připojte se k hotspotu kamery %1 a zapněte její službu FTP</translation>
    </message>
    <message>
        <source>请设置%1的USB模式</source>
        <translation>Nastavte režim USB kamery %1</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Připojte se k hotspotu kamery %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Připojení se nezdařilo</translation>
    </message>
    <message>
        <source>请开启%1的FTP服务</source>
        <translation>Zapněte službu FTP kamery %1</translation>
    </message>
    <message>
        <source>连接成功</source>
        <translation>Připojeno</translation>
    </message>
</context>
<context>
    <name>AlbumFileActions</name>
    <message>
        <source>添加成功</source>
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>空间不足，移动文件需要 %1 MB</source>
        <translation>Nedostatek místa; přesun souborů vyžaduje %1 MB</translation>
    </message>
    <message>
        <source>移动成功</source>
        <translation>Přesunuto</translation>
    </message>
    <message>
        <source>无可分析文件</source>
        <translation>Žádný soubor k analýze</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Smazáno</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation> se používá nebo byl odepřen přístup; nelze smazat</translation>
    </message>
    <message>
        <source>是否删除</source>
        <translation>Smazat?</translation>
    </message>
    <message>
        <source>权限不足，删除失败</source>
        <translation>Přístup odepřen; mazání se nezdařilo</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，未能移动：%2</source>
        <translation>Přesunuto souborů: %1; nepřesunuto: %2</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，%2 个文件未能移动</source>
        <translation>Přesunuto souborů: %1; nepodařilo se přesunout: %2</translation>
    </message>
</context>
<context>
    <name>AlbumFolderActions</name>
    <message>
        <source>命名为空</source>
        <translation>Název je prázdný</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Složka již existuje</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>权限不足，重命名失败</source>
        <translation>Přístup odepřen; přejmenování se nezdařilo</translation>
    </message>
    <message>
        <source>相册文件夹不存在，需重新设置</source>
        <translation>Složka alba neexistuje; nastavte ji znovu</translation>
    </message>
</context>
<context>
    <name>AnalysisListWidget</name>
    <message>
        <source>删除所有</source>
        <translation>Smazat vše</translation>
    </message>
</context>
<context>
    <name>AnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>Předchozí chytrý obrys se stále vytváří...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>Chytrý obrys nelze vytvořit</translation>
    </message>
</context>
<context>
    <name>AnalysisWidget</name>
    <message>
        <source>无法跳转到录像的这个位置</source>
        <translation>Na toto místo záznamu nelze přejít</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Tento soubor nelze analyzovat</translation>
    </message>
    <message>
        <source>Vexo调节</source>
        <translation>Úprava Vexo</translation>
    </message>
    <message>
        <source>是否保存</source>
        <translation>Uložit změny?</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>Soubor neexistuje; uložení se nezdařilo</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Uložení se nezdařilo</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>退出投屏</source>
        <translation>Ukončit celou obrazovku</translation>
    </message>
</context>
<context>
    <name>BaseSettingWidget</name>
    <message>
        <source>语言</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Jednotka teploty</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Jednotka vzdálenosti</translation>
    </message>
</context>
<context>
    <name>BrowsingPage</name>
    <message>
        <source>连接设备</source>
        <translation>Připojit kameru</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Nejprve jej stáhněte</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Tento soubor nelze analyzovat</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>添加本地文件夹</source>
        <translation>Přidat místní složku</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Zobrazit panel</translation>
    </message>
    <message>
        <source>添加到</source>
        <translation>Přidat do</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analyzovat</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Smazat (Del)</translation>
    </message>
    <message>
        <source>按编辑时间</source>
        <translation>Podle času úpravy</translation>
    </message>
    <message>
        <source>按文件名称</source>
        <translation>Podle názvu souboru</translation>
    </message>
    <message>
        <source>按文件大小</source>
        <translation>Podle velikosti souboru</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Žádná data</translation>
    </message>
</context>
<context>
    <name>CategorySideBar</name>
    <message>
        <source>全部</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Oblíbené</translation>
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
        <translation>Spojnicový graf</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ClearTempToolTipDialog</name>
    <message>
        <source>是否删除全部工具</source>
        <translation>Smazat všechny nástroje?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>ColorPaletteDialog</name>
    <message>
        <source>自定义色板名称不能为空</source>
        <translation>Název vlastní palety nesmí být prázdný</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入自定义色板名称</source>
        <translation>Název palety</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Přidat</translation>
    </message>
</context>
<context>
    <name>ColorPaletteShowWidget</name>
    <message>
        <source>白热</source>
        <translation>Bílá horká</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Černá horká</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Červená horká</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Železo</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Duha</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Duha HC</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Láva</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarm vysoké teploty</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarm nízké teploty</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Alarm intervalu</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Dvojklikem upravíte</translation>
    </message>
</context>
<context>
    <name>ColorpaletteBtn</name>
    <message>
        <source>未定义</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>单击编辑色板</source>
        <translation>Kliknutím upravíte paletu</translation>
    </message>
</context>
<context>
    <name>ConnectToFileDialog</name>
    <message>
        <source>关联文件</source>
        <translation>Složka snímků</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>CurAlbumCategoryWidget</name>
    <message>
        <source>全部</source>
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>DateTimeWidget</name>
    <message>
        <source>此刻</source>
        <translation>Nyní</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>一</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>二</source>
        <translation>Út</translation>
    </message>
    <message>
        <source>三</source>
        <translation>St</translation>
    </message>
    <message>
        <source>四</source>
        <translation>Čt</translation>
    </message>
    <message>
        <source>五</source>
        <translation>Pá</translation>
    </message>
    <message>
        <source>六</source>
        <translation>So</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>没有可以打开此文件的程序：%1</source>
        <translation>Žádný program nemůže otevřít tento soubor: %1</translation>
    </message>
</context>
<context>
    <name>DevTypeSelectDialog</name>
    <message>
        <source>选择连接设备</source>
        <translation>Vyberte zařízení</translation>
    </message>
    <message>
        <source>%1 和 %2 请通过“登录”→“IP登陆”连接</source>
        <translation>Připojte %1 a %2 přes „Přihlásit“ → „Přihlášení přes IP“</translation>
    </message>
</context>
<context>
    <name>DiffMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Název</translation>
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
        <translation>Průměr</translation>
    </message>
    <message>
        <source>测温对比</source>
        <translation>Porovnání</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Celý obraz</translation>
    </message>
</context>
<context>
    <name>DocSettingWidget</name>
    <message>
        <source>上传Logo</source>
        <translation>Nahrát logo</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Název firmy</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Vypracoval</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Zkontroloval</translation>
    </message>
    <message>
        <source>报告名称</source>
        <translation>Název zprávy</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Výchozí složka alba</translation>
    </message>
    <message>
        <source>默认FTP路径</source>
        <translation>Výchozí složka FTP</translation>
    </message>
    <message>
        <source>默认云热像路径</source>
        <translation>Výchozí složka cloudových termosnímků</translation>
    </message>
    <message>
        <source>默认PDF导出路径</source>
        <translation>Výchozí složka exportu PDF</translation>
    </message>
    <message>
        <source>默认多图统计配置文件路径</source>
        <translation>Výchozí složka konfigurace více snímků</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Vybrat složku</translation>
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
        <translation>Bílá</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DownDialog</name>
    <message>
        <source>下载</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>正在下载 %1/%2</source>
        <translation>Stahování %1/%2</translation>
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
        <translation>Průměr</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>导出</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportováno</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export se nezdařil</translation>
    </message>
</context>
<context>
    <name>ExportKtrExcelWorker</name>
    <message>
        <source>时间</source>
        <translation>Čas</translation>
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
        <translation>Průměr</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Celý obraz</translation>
    </message>
</context>
<context>
    <name>ExportMimgPdfDialog</name>
    <message>
        <source>PDF编辑</source>
        <translation>Úprava PDF</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>Soubor PDF se používá; export se nezdařil</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportováno</translation>
    </message>
</context>
<context>
    <name>ExportTypeDialog</name>
    <message>
        <source>选择导出类型</source>
        <translation>Vyberte typ exportu</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>FileSelectDialog</name>
    <message>
        <source>选择图片文件</source>
        <translation>Vybrat soubory obrázků</translation>
    </message>
    <message>
        <source>选择媒体文件</source>
        <translation>Vybrat soubory médií</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Vybrat obrázky</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Žádná data</translation>
    </message>
    <message>
        <source>已选择:</source>
        <translation>Vybráno:</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Oblíbené</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Zobrazit ve složce</translation>
    </message>
    <message>
        <source>拍摄关联文件</source>
        <translation>Složka snímků</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>FooterWidget</name>
    <message>
        <source>审核人</source>
        <translation>Zkontroloval</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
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
        <translation>Tepl. středu</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max. tepl.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min. tepl.</translation>
    </message>
    <message>
        <source>测温中心</source>
        <translation>Středový bod</translation>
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
        <translation>Smazat</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export se nezdařil</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportováno</translation>
    </message>
</context>
<context>
    <name>HeaderWidget</name>
    <message>
        <source>报告人</source>
        <translation>Vypracoval</translation>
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
        <translation>Emisivita</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Odražená teplota</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Okolní teplota</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Relativní vlhkost</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Vzdálenost objektu</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Teplota atmosféry</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Propustnost atm.</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Rosný bod</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Globální parametry měření</translation>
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
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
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
        <translation>Přidat prázdnou stránku</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>选择图片已经加载</source>
        <translation>Vybrané obrázky jsou již načteny</translation>
    </message>
    <message>
        <source>选择图片格式不支持</source>
        <translation>Vybraný formát obrázku není podporován</translation>
    </message>
</context>
<context>
    <name>Img3DDialog</name>
    <message>
        <source>提示：长按鼠标右键，并移动鼠标可以旋转3D图像  </source>
        <translation>Tip: podržte pravé tlačítko myši a pohybem myši otáčejte 3D obrazem  </translation>
    </message>
    <message>
        <source>还原视角</source>
        <translation>Obnovit pohled</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Uložení se nezdařilo</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uloženo</translation>
    </message>
</context>
<context>
    <name>ImgModelWidget</name>
    <message>
        <source>热成像</source>
        <translation>Termální</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Viditelné</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Fúze</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Obraz v obraze</translation>
    </message>
    <message>
        <source>双通道</source>
        <translation>Dvojitý kanál</translation>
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
        <translation>Zvýraznění detailů</translation>
    </message>
    <message>
        <source>高温差均衡成像</source>
        <translation>Široký dynamický rozsah</translation>
    </message>
</context>
<context>
    <name>InputTextDialog</name>
    <message>
        <source>新建文件夹</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Zadejte:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>IpLoginDialog</name>
    <message>
        <source>IP登陆</source>
        <translation>Přihlášení přes IP</translation>
    </message>
    <message>
        <source>请输入ip</source>
        <translation>Zadejte adresu IP</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Zadejte uživatelské jméno</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>ip不能为空</source>
        <translation>Adresa IP nesmí být prázdná</translation>
    </message>
    <message>
        <source>ip地址错误</source>
        <translation>Neplatná adresa IP</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Uživatelské jméno nesmí být prázdné</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Nesprávné heslo</translation>
    </message>
</context>
<context>
    <name>IrAttrWidget</name>
    <message>
        <source>分析工具显示</source>
        <translation>Zobrazit nástroje analýzy</translation>
    </message>
    <message>
        <source>色条显示</source>
        <translation>Zobrazit barevnou stupnici</translation>
    </message>
    <message>
        <source>高温点显示</source>
        <translation>Zobrazit horký bod</translation>
    </message>
    <message>
        <source>低温点显示</source>
        <translation>Zobrazit studený bod</translation>
    </message>
    <message>
        <source>中心点显示</source>
        <translation>Zobrazit středový bod</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Termální</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Fúze</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Obraz v obraze</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Viditelné</translation>
    </message>
    <message>
        <source>校准可见光</source>
        <translation>Zarovnat viditelný snímek</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Převrátit vodorovně</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Převrátit svisle</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Značky snímku</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Režim obrazu</translation>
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
        <translation>Automatická izoterma</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ruční izoterma</translation>
    </message>
    <message>
        <source>触控</source>
        <translation>Izoterma kliknutím</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Izoterma nad</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Izoterma pod</translation>
    </message>
    <message>
        <source>区间等温</source>
        <translation>Izoterma interval</translation>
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
        <translation>Odebrat z oblíbených</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>取消标记</source>
        <translation>Odebrat značku</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Označit</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>请输入账号</source>
        <translation>Zadejte účet</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>匿名</source>
        <translation>Anonymně</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Přihlášení ke cloudové službě</translation>
    </message>
    <message>
        <source>FTP登陆</source>
        <translation>Přihlášení FTP</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>退出登陆</source>
        <translation>Odhlásit</translation>
    </message>
</context>
<context>
    <name>LoginTypeSelectDialog</name>
    <message>
        <source>选择登陆类型</source>
        <translation>Vyberte typ přihlášení</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Přihlášení ke cloudové službě</translation>
    </message>
    <message>
        <source>IP登陆</source>
        <translation>Přihlášení přes IP</translation>
    </message>
</context>
<context>
    <name>LogoAttrWidget</name>
    <message>
        <source>公司名称修改</source>
        <translation>Změnit název firmy</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Vypracoval</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Zkontroloval</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>请输入公司名称</source>
        <translation>Zadejte název firmy</translation>
    </message>
    <message>
        <source>请输入报告人</source>
        <translation>Zadejte, kdo vypracoval</translation>
    </message>
    <message>
        <source>请输入审核人员</source>
        <translation>Zadejte, kdo zkontroloval</translation>
    </message>
    <message>
        <source>请输入日期</source>
        <translation>Zadejte datum</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>LOGO修改</source>
        <translation>Změnit logo</translation>
    </message>
</context>
<context>
    <name>MImgPdfGraphicsView</name>
    <message>
        <source>备注</source>
        <translation>Poznámka</translation>
    </message>
</context>
<context>
    <name>MImgPdfLineChartWidget</name>
    <message>
        <source>统计图</source>
        <translation>Graf</translation>
    </message>
</context>
<context>
    <name>MImgPdfLogoWidget</name>
    <message>
        <source>公司名称：</source>
        <translation>Název firmy:</translation>
    </message>
    <message>
        <source>报告人：</source>
        <translation>Vypracoval:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>审核人:</source>
        <translation>Zkontroloval:</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Název firmy</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Vypracoval</translation>
    </message>
    <message>
        <source>导出日期</source>
        <translation>Datum exportu</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Zkontroloval</translation>
    </message>
</context>
<context>
    <name>MImgPdfNoteWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Dvojklikem zadáte nadpis</translation>
    </message>
    <message>
        <source>双击输入备注</source>
        <translation>Dvojklikem zadáte poznámku</translation>
    </message>
</context>
<context>
    <name>MImgPdfToolTableWidget</name>
    <message>
        <source>统计分析数据</source>
        <translation>Statistická data</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Objekt</translation>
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
        <translation>Průměr</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>登陆成功</source>
        <translation>Přihlášeno</translation>
    </message>
    <message>
        <source>用户名密码有误，登陆失败</source>
        <translation>Nesprávné uživatelské jméno nebo heslo; přihlášení se nezdařilo</translation>
    </message>
    <message>
        <source>登陆失败</source>
        <translation>Přihlášení se nezdařilo</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Chyba sítě</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Thermal camera companion</translation>
    </message>
    <message>
        <source>这些文件无法读取，已改名保留，程序已重新建立空白文件：</source>
        <translation>Tyto soubory nelze přečíst. Každý byl uchován pod novým názvem a program na jeho místě vytvořil nový, prázdný soubor:</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>Poškozené soubory</translation>
    </message>
    <message>
        <source>设置无法保存，更改只在本次运行中有效</source>
        <translation>Nastavení nelze uložit; změny platí jen do zavření programu</translation>
    </message>
    <message>
        <source>报告尚未导出，是否不导出直接关闭？</source>
        <translation>Zpráva nebyla exportována. Zavřít bez exportu?</translation>
    </message>
</context>
<context>
    <name>MarkToolWidget</name>
    <message>
        <source>中心温</source>
        <translation>Tepl. středu</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max. tepl.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min. tepl.</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Teplota</translation>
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
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Velikost souboru</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozlišení IR</translation>
    </message>
    <message>
        <source>测温范围</source>
        <translation>Teplotní rozsah</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Čas pořízení</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Čas úpravy</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Umístění souboru</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Podrobnosti</translation>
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
        <translation>Teplotní rozsah</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>自动量程</source>
        <translation>Automatický rozsah</translation>
    </message>
</context>
<context>
    <name>MeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Upravit</translation>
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
        <translation>Průměr</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Celý obraz</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>Žádný spojnicový graf!</translation>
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
        <translation>Přidat soubory</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Odebrat soubory</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Zobrazit panel</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superrozlišení</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parametry měření</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Sledování myši</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Izoterma</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export se nezdařil</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportováno</translation>
    </message>
</context>
<context>
    <name>MediaExports</name>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>当前文件正在分析无法保存</source>
        <translation>Soubor se analyzuje a nelze jej uložit</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Nedostatek místa</translation>
    </message>
    <message>
        <source>相册文件夹不存在</source>
        <translation>Složka alba neexistuje</translation>
    </message>
    <message>
        <source>截图成功</source>
        <translation>Snímek obrazovky uložen</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Uložení se nezdařilo</translation>
    </message>
    <message>
        <source>KTR视频无法导出Pdf</source>
        <translation>Video KTR nelze exportovat do PDF</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Statistika teplot</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uloženo</translation>
    </message>
</context>
<context>
    <name>MediaOpenedFiles</name>
    <message>
        <source>%1已经添加</source>
        <translation>%1 již byl přidán</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Vlastní</translation>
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
        <translation>Bylo dosaženo maximálního počtu měřicích nástrojů</translation>
    </message>
    <message>
        <source>非KTR视频无法打开折线图</source>
        <translation>Spojnicový graf mají jen videa KTR</translation>
    </message>
</context>
<context>
    <name>MediaToolResults</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>Bylo dosaženo maximálního počtu skupin porovnání</translation>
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
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>Mp4PlayerDialog</name>
    <message>
        <source>视频播放</source>
        <translation>Přehrávač videa</translation>
    </message>
</context>
<context>
    <name>MultiImgStatisticWidget</name>
    <message>
        <source>开始时间</source>
        <translation>Čas začátku</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Čas konce</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Uložit jako</translation>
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
        <translation>Zobrazit panel</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Přidat soubory</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Odebrat soubory</translation>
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
        <translation>Průměr</translation>
    </message>
    <message>
        <source>显示内容</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>图片张数</source>
        <translation>Počet snímků</translation>
    </message>
    <message>
        <source>首张图片时间</source>
        <translation>Čas prvního snímku</translation>
    </message>
    <message>
        <source>尾张图片时间</source>
        <translation>Čas posledního snímku</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>请输入需要的备注内容</source>
        <translation>Zadejte poznámku</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max. tepl.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min. tepl.</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Tepl. středu</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>配置文件</source>
        <translation>Konfigurační soubor </translation>
    </message>
    <message>
        <source>无法打开指定路径</source>
        <translation>Cestu nelze otevřít</translation>
    </message>
    <message>
        <source>无分析图片</source>
        <translation>Žádný snímek k analýze</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>无分析图片，无法保存</source>
        <translation>Žádný snímek k analýze; není co uložit</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Otevření se nezdařilo</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Více snímků</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>文件占用，请关闭后重新导出</source>
        <translation>Soubor se používá; zavřete jej a exportujte znovu</translation>
    </message>
    <message>
        <source>开始时间不能大于结束时间</source>
        <translation>Čas začátku nesmí být pozdější než čas konce</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Tento soubor nelze analyzovat</translation>
    </message>
</context>
<context>
    <name>NavWidget</name>
    <message>
        <source>浏览档案</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>实时分析</source>
        <translation>Živě</translation>
    </message>
    <message>
        <source>多媒体分析</source>
        <translation>Analýza médií</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Více snímků</translation>
    </message>
    <message>
        <source>报告编辑</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>NetWorkWidget</name>
    <message>
        <source>登录</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>网络正忙</source>
        <translation>Síť je zaneprázdněna</translation>
    </message>
    <message>
        <source>此版本不提供云服务登录</source>
        <translation>Přihlášení ke cloudu není v této verzi k dispozici</translation>
    </message>
</context>
<context>
    <name>OtherOptWidget</name>
    <message>
        <source>折线图</source>
        <translation>Spojnicový graf</translation>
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
        <translation>Úprava obrazu</translation>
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
        <translation>Model zařízení</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozlišení IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Velikost obrazu</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Čas pořízení</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Čas zprávy</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max. tepl.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min. tepl.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Prům. tepl.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisivita</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Odraž. tepl.</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Okolní tepl.</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Rel. vlhkost</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Rosný bod</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Propust. atm.</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Celý obraz</translation>
    </message>
</context>
<context>
    <name>PdfDiffTableWidget</name>
    <message>
        <source>区域对比分析</source>
        <translation>Porovnání oblastí</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Oblast</translation>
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
        <translation>Průměr</translation>
    </message>
</context>
<context>
    <name>PdfEditWidget</name>
    <message>
        <source>添加Logo</source>
        <translation>Přidat logo</translation>
    </message>
    <message>
        <source>添加标题</source>
        <translation>Přidat nadpis</translation>
    </message>
    <message>
        <source>添加热成像照片</source>
        <translation>Přidat termosnímek</translation>
    </message>
    <message>
        <source>添加可见光</source>
        <translation>Přidat viditelný snímek</translation>
    </message>
    <message>
        <source>添加测温参数</source>
        <translation>Přidat parametry měření</translation>
    </message>
    <message>
        <source>添加测温分析表格</source>
        <translation>Přidat tabulku měření</translation>
    </message>
    <message>
        <source>添加测温对比表格</source>
        <translation>Přidat tabulku porovnání</translation>
    </message>
    <message>
        <source>添加产品信息</source>
        <translation>Přidat informace o produktu</translation>
    </message>
    <message>
        <source>添加折线图</source>
        <translation>Přidat spojnicový graf</translation>
    </message>
    <message>
        <source>添加直方图</source>
        <translation>Přidat histogram</translation>
    </message>
    <message>
        <source>添加表格</source>
        <translation>Přidat tabulku</translation>
    </message>
    <message>
        <source>添加文本</source>
        <translation>Přidat text</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Zobrazit panel</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Přidat soubory</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Odebrat soubory</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Nastavení stránky</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Tento soubor nelze analyzovat</translation>
    </message>
</context>
<context>
    <name>PdfGParamTableWidget</name>
    <message>
        <source>全局测温参数</source>
        <translation>Globální parametry měření</translation>
    </message>
</context>
<context>
    <name>PdfGraphicsView</name>
    <message>
        <source>公司名称</source>
        <translation>Název firmy</translation>
    </message>
    <message>
        <source>电气设备红外检查分析报告</source>
        <translation>Zpráva o infračervené kontrole elektrických zařízení</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Globální parametry měření</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Informace o produktu</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Analýza měření oblastí</translation>
    </message>
    <message>
        <source>对比测温分析</source>
        <translation>Srovnávací analýza</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>Smart meter</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Vypracoval</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Zkontroloval</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Model zařízení</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozlišení IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Velikost obrazu</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Čas pořízení</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Čas zprávy</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Název zařízení</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Oblast</translation>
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
        <translation>Průměr</translation>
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
        <translation>Poznámka</translation>
    </message>
</context>
<context>
    <name>PdfImageInfoTableWidget</name>
    <message>
        <source>产品信息</source>
        <translation>Informace o produktu</translation>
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
        <translation>Název zařízení</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Hodnota</translation>
    </message>
</context>
<context>
    <name>PdfReportExporter</name>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>Soubor PDF se používá; export se nezdařil</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export se nezdařil</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportováno</translation>
    </message>
    <message>
        <source>Word文件被占用导出失败</source>
        <translation>Soubor Word se používá; export se nezdařil</translation>
    </message>
</context>
<context>
    <name>PdfTemplateSelectDialog</name>
    <message>
        <source>报表编辑</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>PdfTextWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Dvojklikem zadáte nadpis</translation>
    </message>
    <message>
        <source>双击输入文本</source>
        <translation>Dvojklikem zadáte text</translation>
    </message>
</context>
<context>
    <name>PdfToolTableWidget</name>
    <message>
        <source>区域测温分析</source>
        <translation>Analýza měření oblastí</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Oblast</translation>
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
        <translation>Průměr</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Celý obraz</translation>
    </message>
</context>
<context>
    <name>PhotoModelSetting</name>
    <message>
        <source>倒计时</source>
        <translation>Odpočet</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Časované snímání</translation>
    </message>
    <message>
        <source>时间间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>图像总数</source>
        <translation>Celkem snímků</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Časované nahrávání</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Doba trvání</translation>
    </message>
    <message>
        <source>视频格式</source>
        <translation>Formát videa</translation>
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
        <translation>Uložit nebo načíst předvolbu %1</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Načíst</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 již existuje.
Chcete jej nahradit?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>广角镜头</source>
        <translation>Širokoúhlý objektiv</translation>
    </message>
    <message>
        <source>标准镜头</source>
        <translation>Standardní objektiv</translation>
    </message>
    <message>
        <source>中长焦镜头</source>
        <translation>Střední teleobjektiv</translation>
    </message>
    <message>
        <source>长焦镜头</source>
        <translation>Teleobjektiv</translation>
    </message>
    <message>
        <source>高温镜头</source>
        <translation>Vysokoteplotní objektiv</translation>
    </message>
    <message>
        <source>微距镜头</source>
        <translation>Makroobjektiv</translation>
    </message>
    <message>
        <source>无镜头</source>
        <translation>Bez objektivu</translation>
    </message>
</context>
<context>
    <name>QrCodeImageShow</name>
    <message>
        <source>导出二维码</source>
        <translation>Exportovat QR kód</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>相册分类二维码</source>
        <translation>QR kódy kategorií alba</translation>
    </message>
</context>
<context>
    <name>QrCodeSettingWidget</name>
    <message>
        <source>二维码生成</source>
        <translation>Generátor QR kódů</translation>
    </message>
    <message>
        <source>请输入二维码</source>
        <translation>Zadejte text QR kódu</translation>
    </message>
    <message>
        <source>生成二维码</source>
        <translation>Vytvořit QR kód</translation>
    </message>
    <message>
        <source>二维码记录</source>
        <translation>Historie QR kódů</translation>
    </message>
    <message>
        <source>生成pdf</source>
        <translation>Vytvořit PDF</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Exportovat QR kód</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export se nezdařil</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportováno</translation>
    </message>
</context>
<context>
    <name>QrcodeRecordWidget</name>
    <message>
        <source>删除</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Exportovat QR kód</translation>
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
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>请输入需要的备注内容</source>
        <translation>Zadejte poznámku</translation>
    </message>
</context>
<context>
    <name>RtAnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>Předchozí chytrý obrys se stále vytváří...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>Chytrý obrys nelze vytvořit</translation>
    </message>
</context>
<context>
    <name>RtAnalysisWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Připojit kameru</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Zmrazit</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Zobrazit panel</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superrozlišení</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parametry měření</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Sledování myši</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Izoterma</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Závěrka</translation>
    </message>
    <message>
        <source>退出投屏模式</source>
        <translation>Ukončit zrcadlení obrazovky</translation>
    </message>
    <message>
        <source>进入投屏模式</source>
        <translation>Spustit zrcadlení obrazovky</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Časované snímání</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Časované nahrávání</translation>
    </message>
    <message>
        <source>退出电动调焦</source>
        <translation>Ukončit motorové ostření</translation>
    </message>
    <message>
        <source>开启电动调焦</source>
        <translation>Zapnout motorové ostření</translation>
    </message>
    <message>
        <source>请确认设备处于主界面亮屏状态</source>
        <translation>Ujistěte se, že kamera zobrazuje hlavní obrazovku se zapnutým displejem</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Připojte se k hotspotu kamery %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Připojení se nezdařilo</translation>
    </message>
    <message>
        <source>连接成功，请将设备返回主界面</source>
        <translation>Připojeno; vraťte kameru na hlavní obrazovku</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Odpojit zařízení </translation>
    </message>
    <message>
        <source>与%1的连接已断开</source>
        <translation>Spojení s %1 bylo ztraceno</translation>
    </message>
    <message>
        <source>无法获取测温参数文件</source>
        <translation>Soubory teplotních parametrů nelze získat</translation>
    </message>
</context>
<context>
    <name>RtCapturePanel</name>
    <message>
        <source>相册文件夹不存在</source>
        <translation>Složka alba neexistuje</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Uložení se nezdařilo</translation>
    </message>
    <message>
        <source>拍照成功</source>
        <translation>Fotografie uložena</translation>
    </message>
    <message>
        <source>是否保存图片</source>
        <translation>Uložit snímek?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Nedostatek místa</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Nahrávání se nezdařilo</translation>
    </message>
    <message>
        <source>录像成功</source>
        <translation>Záznam uložen</translation>
    </message>
    <message>
        <source>录制时间不足，录像失败</source>
        <translation>Záznam je příliš krátký; nahrávání se nezdařilo</translation>
    </message>
    <message>
        <source>正在拍照或录制, 无法修改相册关联</source>
        <translation>Probíhá fotografování nebo nahrávání; složku snímků nelze změnit</translation>
    </message>
    <message>
        <source>拍照失败：%1</source>
        <translation>Snímek se nezdařil: %1</translation>
    </message>
</context>
<context>
    <name>RtMeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Upravit</translation>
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
        <translation>Průměr</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Celý obraz</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>Žádný spojnicový graf!</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Statistika teplot</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>文件占用，请重新导出</source>
        <translation>Soubor se používá; exportujte znovu</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportováno</translation>
    </message>
</context>
<context>
    <name>RtPictureCheck</name>
    <message>
        <source>无法识别相机的画面尺寸</source>
        <translation>Velikost obrazu kamery nebyla rozpoznána</translation>
    </message>
    <message>
        <source>相机的画面尺寸已改变，请重新连接</source>
        <translation>Velikost obrazu kamery se změnila; připojte se znovu</translation>
    </message>
    <message>
        <source>相机的画面与传感器尺寸不符</source>
        <translation>Obraz kamery neodpovídá velikosti snímače</translation>
    </message>
    <message>
        <source>缺少温度参数文件：%1</source>
        <translation>Chybí soubory teplotních parametrů: %1</translation>
    </message>
    <message>
        <source>缺少温度参数文件</source>
        <translation>Chybí soubory teplotních parametrů</translation>
    </message>
    <message>
        <source>未收到相机的温度标定数据</source>
        <translation>Z kamery nepřišla teplotní kalibrace</translation>
    </message>
    <message>
        <source>未收到相机的图像数据</source>
        <translation>Z kamery nepřišla obrazová data</translation>
    </message>
    <message>
        <source>未收到相机的预览图像</source>
        <translation>Z kamery nepřišel náhled</translation>
    </message>
    <message>
        <source>未收到相机的温度数据</source>
        <translation>Z kamery nepřišla teplotní data</translation>
    </message>
</context>
<context>
    <name>RtToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Objekty</translation>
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
        <translation>Průměr</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Celý obraz</translation>
    </message>
</context>
<context>
    <name>RtToolListPanel</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>Bylo dosaženo maximálního počtu skupin porovnání</translation>
    </message>
    <message>
        <source>测温分析数量已达上限</source>
        <translation>Bylo dosaženo maximálního počtu měřicích nástrojů</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>拍摄模式</source>
        <translation>Režim snímání</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Značky snímku</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Zpracování obrazu</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>设备设置</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>二维码生成</source>
        <translation>Generátor QR kódů</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Příručka</translation>
    </message>
    <message>
        <source>查看说明书</source>
        <translation>Zobrazit příručku</translation>
    </message>
    <message>
        <source>版本:</source>
        <translation>Verze:</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>设备红外检查分析报告</source>
        <translation>Zpráva o infračervené kontrole</translation>
    </message>
</context>
<context>
    <name>TableAttrWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emisivita</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Odražená teplota</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Okolní teplota</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Relativní vlhkost</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Vzdálenost objektu</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Rosný bod</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Propustnost atm.</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Model zařízení</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozlišení IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Velikost obrazu</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Čas pořízení</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Čas zprávy</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max. tepl.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min. tepl.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Prům. tepl.</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Globální parametry měření</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Informace o produktu</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Analýza měření oblastí</translation>
    </message>
    <message>
        <source>区域对比分析</source>
        <translation>Porovnání oblastí</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>中心对齐</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>插入行</source>
        <translation>Vložit řádek</translation>
    </message>
    <message>
        <source>插入列</source>
        <translation>Vložit sloupec</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Smazat řádek</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Smazat sloupec</translation>
    </message>
</context>
<context>
    <name>TaggingSettingWidget</name>
    <message>
        <source>日期时间</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>色条</source>
        <translation>Barevná stupnice</translation>
    </message>
</context>
<context>
    <name>TempToolIRParamSetting</name>
    <message>
        <source>测温参数</source>
        <translation>Parametry měření</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisivita</translation>
    </message>
</context>
<context>
    <name>TemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Teplotní alarm</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarm nízké teploty</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarm vysoké teploty</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Alarm intervalu</translation>
    </message>
</context>
<context>
    <name>TemperatureMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Název</translation>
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
        <translation>Průměr</translation>
    </message>
    <message>
        <source>测温分析</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Celý obraz</translation>
    </message>
</context>
<context>
    <name>TemperatureToolOptWidget</name>
    <message>
        <source>点测温</source>
        <translation>Bod</translation>
    </message>
    <message>
        <source>线测温</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>矩形测温</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>圆形测温</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>智能描边</source>
        <translation>Chytrý obrys</translation>
    </message>
    <message>
        <source>屏蔽</source>
        <translation>Oblast vyloučení</translation>
    </message>
    <message>
        <source>预设1</source>
        <translation>Předvolba 1</translation>
    </message>
    <message>
        <source>预设2</source>
        <translation>Předvolba 2</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Smazat (Del)</translation>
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
        <translation>Zobrazit</translation>
    </message>
</context>
<context>
    <name>ToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Objekty</translation>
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
        <translation>Průměr</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Celý obraz</translation>
    </message>
</context>
<context>
    <name>ToolOperations</name>
    <message>
        <source>屏蔽框数量已到上限</source>
        <translation>Bylo dosaženo maximálního počtu oblastí vyloučení</translation>
    </message>
    <message>
        <source>至少添加两个测温分析，否则无法对比</source>
        <translation>Pro porovnání přidejte alespoň dva měřicí nástroje</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>无测温分析无法保存预设</source>
        <translation>Žádné měřicí nástroje; předvolbu nelze uložit</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Uložení se nezdařilo</translation>
    </message>
</context>
<context>
    <name>ToolTemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Teplotní alarm</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarm nízké teploty</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarm vysoké teploty</translation>
    </message>
</context>
<context>
    <name>TransformOptWidget</name>
    <message>
        <source>水平翻转</source>
        <translation>Převrátit vodorovně</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Převrátit svisle</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Obnovit</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>VPlayerWidget</name>
    <message>
        <source>播放</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pozastavit</translation>
    </message>
</context>
<context>
    <name>VexoAdjustDialog</name>
    <message>
        <source>Vexo调节</source>
        <translation>Úprava Vexo</translation>
    </message>
    <message>
        <source>自动校准</source>
        <translation>Automatické zarovnání</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>VideoRecordWidget</name>
    <message>
        <source>还有%1s开始录像</source>
        <translation>Nahrávání začne za %1 s</translation>
    </message>
</context>
<context>
    <name>VoicePlayer</name>
    <message>
        <source>播放</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>VoiceRecorderWidget</name>
    <message>
        <source>录音文件已经存在，删除后录制</source>
        <translation>Hlasová poznámka již existuje; před nahráváním ji smažte</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Žádné nahrávací zařízení</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Soubor se používá</translation>
    </message>
    <message>
        <source>录音失败</source>
        <translation>Nahrávání zvuku se nezdařilo</translation>
    </message>
    <message>
        <source>备注音频</source>
        <translation>Hlasová poznámka</translation>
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
