<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="zh_CN">
<context>
    <name>AddAnalysisObjBtn</name>
    <message>
        <source>添加</source>
        <translation>Lägg till</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>添加到</source>
        <translation>Lägg till i</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favoriter</translation>
    </message>
    <message>
        <source>移动到</source>
        <translation>Flytta till</translation>
    </message>
</context>
<context>
    <name>AlbumDetailPanel</name>
    <message>
        <source>详细信息</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Mätparametrar</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivitet</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Refl. temperatur</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Omgivningstemp.</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Objektavstånd</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Daggpunkt</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Relativ fuktighet</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Atmosfärstemp.</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Atm. transmission</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Centertemp.</translation>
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
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR-upplösning</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Tagningstid</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Redigeringstid</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Filplats</translation>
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
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Koppla från </translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Anslut kamera</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Anslutningen misslyckades</translation>
    </message>
    <message>
        <source>下载成功，并保存到本地相册</source>
        <translation>Nedladdad och sparad i det lokala albumet</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Nedladdningen misslyckades</translation>
    </message>
    <message>
        <source>下载失败%1</source>
        <translation>Nedladdningen misslyckades (fel %1)</translation>
    </message>
    <message>
        <source>下载已取消</source>
        <translation>Nedladdningen avbröts</translation>
    </message>
</context>
<context>
    <name>AlbumDeviceLink</name>
    <message>
        <source>请打开%1的数据共享开关和开启FTP服务</source>
        <translation>Slå på datadelning och FTP-tjänsten i kameran %1</translation>
    </message>
    <message>
        <source>请连接%1的热点和开启FTP服务</source>
        <translation>Anslut till surfpunkten i kameran %1 och slå på dess FTP-tjänst</translation>
    </message>
    <message>
        <source>请设置%1的USB模式</source>
        <translation>Ställ in USB-läget i kameran %1</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Anslut till surfpunkten i kameran %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Anslutningen misslyckades</translation>
    </message>
    <message>
        <source>请开启%1的FTP服务</source>
        <translation>Slå på FTP-tjänsten i kameran %1</translation>
    </message>
    <message>
        <source>连接成功</source>
        <translation>Ansluten</translation>
    </message>
</context>
<context>
    <name>AlbumFileActions</name>
    <message>
        <source>添加成功</source>
        <translation>Tillagd</translation>
    </message>
    <message>
        <source>空间不足，移动文件需要 %1 MB</source>
        <translation>Inte tillräckligt med utrymme; flytten kräver %1 MB</translation>
    </message>
    <message>
        <source>移动成功</source>
        <translation>Flyttad</translation>
    </message>
    <message>
        <source>无可分析文件</source>
        <translation>Ingen fil att analysera</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Borttagen</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation> används eller åtkomst nekas; kan inte tas bort</translation>
    </message>
    <message>
        <source>是否删除</source>
        <translation>Ta bort?</translation>
    </message>
    <message>
        <source>权限不足，删除失败</source>
        <translation>Åtkomst nekad; borttagningen misslyckades</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，未能移动：%2</source>
        <translation>%1 filer flyttade; inte flyttade: %2</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，%2 个文件未能移动</source>
        <translation>%1 filer flyttade; %2 filer kunde inte flyttas</translation>
    </message>
</context>
<context>
    <name>AlbumFolderActions</name>
    <message>
        <source>命名为空</source>
        <translation>Namnet är tomt</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Mappen finns redan</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>权限不足，重命名失败</source>
        <translation>Åtkomst nekad; namnbytet misslyckades</translation>
    </message>
    <message>
        <source>相册文件夹不存在，需重新设置</source>
        <translation>Albummappen finns inte; ange den igen</translation>
    </message>
</context>
<context>
    <name>AnalysisListWidget</name>
    <message>
        <source>删除所有</source>
        <translation>Ta bort alla</translation>
    </message>
</context>
<context>
    <name>AnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>Den förra smarta konturen skapas fortfarande...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>Den smarta konturen kunde inte skapas</translation>
    </message>
</context>
<context>
    <name>AnalysisWidget</name>
    <message>
        <source>无法跳转到录像的这个位置</source>
        <translation>Det går inte att gå till den här punkten i inspelningen</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Filen kan inte analyseras</translation>
    </message>
    <message>
        <source>Vexo调节</source>
        <translation>Vexo-justering</translation>
    </message>
    <message>
        <source>是否保存</source>
        <translation>Spara ändringarna?</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>Filen finns inte; det gick inte att spara</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Det gick inte att spara</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Sparad</translation>
    </message>
    <message>
        <source>退出投屏</source>
        <translation>Avsluta helskärm</translation>
    </message>
</context>
<context>
    <name>BaseSettingWidget</name>
    <message>
        <source>语言</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperaturenhet</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Avståndsenhet</translation>
    </message>
</context>
<context>
    <name>BrowsingPage</name>
    <message>
        <source>连接设备</source>
        <translation>Anslut kamera</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Ladda ned den först</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Filen kan inte analyseras</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Välj alla</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>添加本地文件夹</source>
        <translation>Lägg till lokal mapp</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Visa sidopanel</translation>
    </message>
    <message>
        <source>添加到</source>
        <translation>Lägg till i</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analysera</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Ta bort (Del)</translation>
    </message>
    <message>
        <source>按编辑时间</source>
        <translation>Efter redigeringstid</translation>
    </message>
    <message>
        <source>按文件名称</source>
        <translation>Efter filnamn</translation>
    </message>
    <message>
        <source>按文件大小</source>
        <translation>Efter filstorlek</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Inga data</translation>
    </message>
</context>
<context>
    <name>CategorySideBar</name>
    <message>
        <source>全部</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Foton</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Videor</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favoriter</translation>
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
        <translation>Linjediagram</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ClearTempToolTipDialog</name>
    <message>
        <source>是否删除全部工具</source>
        <translation>Ta bort alla verktyg?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>ColorPaletteDialog</name>
    <message>
        <source>自定义色板名称不能为空</source>
        <translation>Namnet på den egna paletten får inte vara tomt</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入自定义色板名称</source>
        <translation>Palettnamn</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Lägg till</translation>
    </message>
</context>
<context>
    <name>ColorPaletteShowWidget</name>
    <message>
        <source>白热</source>
        <translation>Vit varm</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Svart varm</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Röd varm</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Järnröd</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Regnbåge</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Regnbåge HC</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Högtemperaturlarm</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Lågtemperaturlarm</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Intervallarm</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Dubbelklicka för att redigera</translation>
    </message>
</context>
<context>
    <name>ColorpaletteBtn</name>
    <message>
        <source>未定义</source>
        <translation>Odefinierad</translation>
    </message>
    <message>
        <source>单击编辑色板</source>
        <translation>Klicka för att redigera paletten</translation>
    </message>
</context>
<context>
    <name>ConnectToFileDialog</name>
    <message>
        <source>关联文件</source>
        <translation>Tagningsmapp</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Alla</translation>
    </message>
</context>
<context>
    <name>CurAlbumCategoryWidget</name>
    <message>
        <source>全部</source>
        <translation>Alla</translation>
    </message>
</context>
<context>
    <name>DateTimeWidget</name>
    <message>
        <source>此刻</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>一</source>
        <translation>Mån</translation>
    </message>
    <message>
        <source>二</source>
        <translation>Tis</translation>
    </message>
    <message>
        <source>三</source>
        <translation>Ons</translation>
    </message>
    <message>
        <source>四</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>五</source>
        <translation>Fre</translation>
    </message>
    <message>
        <source>六</source>
        <translation>Lör</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Sön</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>没有可以打开此文件的程序：%1</source>
        <translation>Inget program kan öppna den här filen: %1</translation>
    </message>
</context>
<context>
    <name>DevTypeSelectDialog</name>
    <message>
        <source>选择连接设备</source>
        <translation>Välj enhet</translation>
    </message>
    <message>
        <source>%1 和 %2 请通过“登录”→“IP登陆”连接</source>
        <translation>Anslut %1 och %2 via ”Logga in” → ”IP-inloggning”</translation>
    </message>
</context>
<context>
    <name>DiffMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Namn</translation>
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
        <translation>Medel</translation>
    </message>
    <message>
        <source>测温对比</source>
        <translation>Jämförelse</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Hela bilden</translation>
    </message>
</context>
<context>
    <name>DocSettingWidget</name>
    <message>
        <source>上传Logo</source>
        <translation>Välj logga</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Upprättad av</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Granskad av</translation>
    </message>
    <message>
        <source>报告名称</source>
        <translation>Rapportrubrik</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Standardmapp för album</translation>
    </message>
    <message>
        <source>默认FTP路径</source>
        <translation>Standardmapp för FTP</translation>
    </message>
    <message>
        <source>默认云热像路径</source>
        <translation>Standardmapp för molnvärmebilder</translation>
    </message>
    <message>
        <source>默认PDF导出路径</source>
        <translation>Standardmapp för PDF-export</translation>
    </message>
    <message>
        <source>默认多图统计配置文件路径</source>
        <translation>Standardmapp för flerbildskonfiguration</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Välj mapp</translation>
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
        <translation>Vit</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DownDialog</name>
    <message>
        <source>下载</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>正在下载 %1/%2</source>
        <translation>Laddar ned %1/%2</translation>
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
        <translation>Medel</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>导出</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporterad</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Exporten misslyckades</translation>
    </message>
</context>
<context>
    <name>ExportKtrExcelWorker</name>
    <message>
        <source>时间</source>
        <translation>Tid</translation>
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
        <translation>Medel</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Hela bilden</translation>
    </message>
</context>
<context>
    <name>ExportMimgPdfDialog</name>
    <message>
        <source>PDF编辑</source>
        <translation>PDF-redigering</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>PDF-filen används; exporten misslyckades</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporterad</translation>
    </message>
</context>
<context>
    <name>ExportTypeDialog</name>
    <message>
        <source>选择导出类型</source>
        <translation>Välj exporttyp</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>FileSelectDialog</name>
    <message>
        <source>选择图片文件</source>
        <translation>Välj bildfiler</translation>
    </message>
    <message>
        <source>选择媒体文件</source>
        <translation>Välj mediefiler</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Välj alla</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Välj bilder</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Inga data</translation>
    </message>
    <message>
        <source>已选择:</source>
        <translation>Valda:</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Foton</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Videor</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favoriter</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>拍摄关联文件</source>
        <translation>Tagningsmapp</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>FooterWidget</name>
    <message>
        <source>审核人</source>
        <translation>Granskad av</translation>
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
        <translation>Centertemp.</translation>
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
        <translation>Centrumpunkt</translation>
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
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Exporten misslyckades</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporterad</translation>
    </message>
</context>
<context>
    <name>HeaderWidget</name>
    <message>
        <source>报告人</source>
        <translation>Upprättad av</translation>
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
        <translation>Emissivitet</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Refl. temperatur</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Omgivningstemp.</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Relativ fuktighet</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Objektavstånd</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Atmosfärstemp.</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Atm. transmission</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Daggpunkt</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Globala mätparametrar</translation>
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
        <translation>Återställ standard</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Ljusstyrka</translation>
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
        <translation>Lägg till tom sida</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>选择图片已经加载</source>
        <translation>De valda bilderna är redan inlästa</translation>
    </message>
    <message>
        <source>选择图片格式不支持</source>
        <translation>Det valda bildformatet stöds inte</translation>
    </message>
</context>
<context>
    <name>Img3DDialog</name>
    <message>
        <source>提示：长按鼠标右键，并移动鼠标可以旋转3D图像  </source>
        <translation>Tips: håll ned höger musknapp och flytta musen för att rotera 3D-bilden  </translation>
    </message>
    <message>
        <source>还原视角</source>
        <translation>Återställ vy</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Spara bild</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Det gick inte att spara</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Sparad</translation>
    </message>
</context>
<context>
    <name>ImgModelWidget</name>
    <message>
        <source>热成像</source>
        <translation>Värmebild</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visuell</translation>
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
        <translation>Bild i bild</translation>
    </message>
    <message>
        <source>双通道</source>
        <translation>Dubbelkanal</translation>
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
        <translation>Detaljförstärkning</translation>
    </message>
    <message>
        <source>高温差均衡成像</source>
        <translation>Brett dynamiskt omfång</translation>
    </message>
</context>
<context>
    <name>InputTextDialog</name>
    <message>
        <source>新建文件夹</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Ange:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>IpLoginDialog</name>
    <message>
        <source>IP登陆</source>
        <translation>IP-inloggning</translation>
    </message>
    <message>
        <source>请输入ip</source>
        <translation>Ange IP-adressen</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Ange användarnamnet</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Ange lösenordet</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>ip不能为空</source>
        <translation>IP-adressen får inte vara tom</translation>
    </message>
    <message>
        <source>ip地址错误</source>
        <translation>Ogiltig IP-adress</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Användarnamnet får inte vara tomt</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Fel lösenord</translation>
    </message>
</context>
<context>
    <name>IrAttrWidget</name>
    <message>
        <source>分析工具显示</source>
        <translation>Visa analysverktyg</translation>
    </message>
    <message>
        <source>色条显示</source>
        <translation>Visa färgskala</translation>
    </message>
    <message>
        <source>高温点显示</source>
        <translation>Visa varm punkt</translation>
    </message>
    <message>
        <source>低温点显示</source>
        <translation>Visa kall punkt</translation>
    </message>
    <message>
        <source>中心点显示</source>
        <translation>Visa centrumpunkt</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Värmebild</translation>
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
        <translation>Bild i bild</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visuell</translation>
    </message>
    <message>
        <source>校准可见光</source>
        <translation>Justera visuell bild</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Vänd horisontellt</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Vänd vertikalt</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Bildmarkeringar</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Bildläge</translation>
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
        <translation>Auto-isoterm</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuell isoterm</translation>
    </message>
    <message>
        <source>触控</source>
        <translation>Isoterm vid klick</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterm över</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterm under</translation>
    </message>
    <message>
        <source>区间等温</source>
        <translation>Isoterm intervall</translation>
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
        <translation>Ta bort från favoriter</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favoriter</translation>
    </message>
    <message>
        <source>取消标记</source>
        <translation>Ta bort markering</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Markera</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>请输入账号</source>
        <translation>Ange kontot</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Ange lösenordet</translation>
    </message>
    <message>
        <source>匿名</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Inloggning i molntjänst</translation>
    </message>
    <message>
        <source>FTP登陆</source>
        <translation>FTP-inloggning</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>退出登陆</source>
        <translation>Logga ut</translation>
    </message>
</context>
<context>
    <name>LoginTypeSelectDialog</name>
    <message>
        <source>选择登陆类型</source>
        <translation>Välj inloggningstyp</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Inloggning i molntjänst</translation>
    </message>
    <message>
        <source>IP登陆</source>
        <translation>IP-inloggning</translation>
    </message>
</context>
<context>
    <name>LogoAttrWidget</name>
    <message>
        <source>公司名称修改</source>
        <translation>Ändra företagsnamn</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Upprättad av</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Granskad av</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>请输入公司名称</source>
        <translation>Ange företagsnamnet</translation>
    </message>
    <message>
        <source>请输入报告人</source>
        <translation>Ange vem som upprättat</translation>
    </message>
    <message>
        <source>请输入审核人员</source>
        <translation>Ange granskaren</translation>
    </message>
    <message>
        <source>请输入日期</source>
        <translation>Ange datumet</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>Logotyp</translation>
    </message>
    <message>
        <source>LOGO修改</source>
        <translation>Ändra logotyp</translation>
    </message>
</context>
<context>
    <name>MImgPdfGraphicsView</name>
    <message>
        <source>备注</source>
        <translation>Anteckning</translation>
    </message>
</context>
<context>
    <name>MImgPdfLineChartWidget</name>
    <message>
        <source>统计图</source>
        <translation>Diagram</translation>
    </message>
</context>
<context>
    <name>MImgPdfLogoWidget</name>
    <message>
        <source>公司名称：</source>
        <translation>Företagsnamn:</translation>
    </message>
    <message>
        <source>报告人：</source>
        <translation>Upprättad av:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>审核人:</source>
        <translation>Granskad av:</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Upprättad av</translation>
    </message>
    <message>
        <source>导出日期</source>
        <translation>Exportdatum</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Granskad av</translation>
    </message>
</context>
<context>
    <name>MImgPdfNoteWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Dubbelklicka för att ange en rubrik</translation>
    </message>
    <message>
        <source>双击输入备注</source>
        <translation>Dubbelklicka för att ange en anteckning</translation>
    </message>
</context>
<context>
    <name>MImgPdfToolTableWidget</name>
    <message>
        <source>统计分析数据</source>
        <translation>Statistikdata</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Mätobjekt</translation>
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
        <translation>Medel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>登陆成功</source>
        <translation>Inloggad</translation>
    </message>
    <message>
        <source>用户名密码有误，登陆失败</source>
        <translation>Fel användarnamn eller lösenord; inloggningen misslyckades</translation>
    </message>
    <message>
        <source>登陆失败</source>
        <translation>Inloggningen misslyckades</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Thermal camera companion</translation>
    </message>
    <message>
        <source>这些文件无法读取，已改名保留，程序已重新建立空白文件：</source>
        <translation>De här filerna kunde inte läsas. Var och en sparades under ett nytt namn, och programmet skapade en ny, tom fil i dess ställe:</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>Skadade filer</translation>
    </message>
    <message>
        <source>设置无法保存，更改只在本次运行中有效</source>
        <translation>Inställningarna kan inte sparas; ändringar gäller bara tills programmet stängs</translation>
    </message>
    <message>
        <source>报告尚未导出，是否不导出直接关闭？</source>
        <translation>Rapporten har inte exporterats. Stänga utan att exportera?</translation>
    </message>
</context>
<context>
    <name>MarkToolWidget</name>
    <message>
        <source>中心温</source>
        <translation>Centertemp.</translation>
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
        <translation>Temperatur</translation>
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
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR-upplösning</translation>
    </message>
    <message>
        <source>测温范围</source>
        <translation>Temperaturområde</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Tagningstid</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Redigeringstid</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Filplats</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Detaljer</translation>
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
        <translation>Temperaturområde</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>自动量程</source>
        <translation>Auto-område</translation>
    </message>
</context>
<context>
    <name>MeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Redigera</translation>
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
        <translation>Medel</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>Inget linjediagram!</translation>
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
        <translation>Lägg till filer</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Ta bort filer</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Visa sidopanel</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superupplösning</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Mätparametrar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Musföljning</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isoterm</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Exporten misslyckades</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporterad</translation>
    </message>
</context>
<context>
    <name>MediaExports</name>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>当前文件正在分析无法保存</source>
        <translation>Filen analyseras och kan inte sparas</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Inte tillräckligt med utrymme</translation>
    </message>
    <message>
        <source>相册文件夹不存在</source>
        <translation>Albummappen finns inte</translation>
    </message>
    <message>
        <source>截图成功</source>
        <translation>Skärmbild sparad</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Det gick inte att spara</translation>
    </message>
    <message>
        <source>KTR视频无法导出Pdf</source>
        <translation>En KTR-video kan inte exporteras till PDF</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Temperaturstatistik</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Sparad</translation>
    </message>
</context>
<context>
    <name>MediaOpenedFiles</name>
    <message>
        <source>%1已经添加</source>
        <translation>%1 har redan lagts till</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Egen</translation>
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
        <translation>Max antal mätverktyg har nåtts</translation>
    </message>
    <message>
        <source>非KTR视频无法打开折线图</source>
        <translation>Bara KTR-videor har ett linjediagram</translation>
    </message>
</context>
<context>
    <name>MediaToolResults</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>Max antal jämförelsegrupper har nåtts</translation>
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
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>Mp4PlayerDialog</name>
    <message>
        <source>视频播放</source>
        <translation>Videospelare</translation>
    </message>
</context>
<context>
    <name>MultiImgStatisticWidget</name>
    <message>
        <source>开始时间</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Sluttid</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Spara som</translation>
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
        <translation>Visa sidopanel</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Lägg till filer</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Ta bort filer</translation>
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
        <translation>Medel</translation>
    </message>
    <message>
        <source>显示内容</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>图片张数</source>
        <translation>Antal bilder</translation>
    </message>
    <message>
        <source>首张图片时间</source>
        <translation>Tid för första bilden</translation>
    </message>
    <message>
        <source>尾张图片时间</source>
        <translation>Tid för sista bilden</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>请输入需要的备注内容</source>
        <translation>Ange anteckningen</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Tid</translation>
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
        <translation>Centertemp.</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>配置文件</source>
        <translation>Konfigurationsfil </translation>
    </message>
    <message>
        <source>无法打开指定路径</source>
        <translation>Sökvägen kan inte öppnas</translation>
    </message>
    <message>
        <source>无分析图片</source>
        <translation>Ingen bild att analysera</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Sparad</translation>
    </message>
    <message>
        <source>无分析图片，无法保存</source>
        <translation>Ingen bild att analysera; inget att spara</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Det gick inte att öppna</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Flerbild</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>文件占用，请关闭后重新导出</source>
        <translation>Filen används; stäng den och exportera igen</translation>
    </message>
    <message>
        <source>开始时间不能大于结束时间</source>
        <translation>Starttiden får inte vara senare än sluttiden</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Filen kan inte analyseras</translation>
    </message>
</context>
<context>
    <name>NavWidget</name>
    <message>
        <source>浏览档案</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>实时分析</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>多媒体分析</source>
        <translation>Medieanalys</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Flerbild</translation>
    </message>
    <message>
        <source>报告编辑</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>NetWorkWidget</name>
    <message>
        <source>登录</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>网络正忙</source>
        <translation>Nätverket är upptaget</translation>
    </message>
    <message>
        <source>此版本不提供云服务登录</source>
        <translation>Molninloggning finns inte i den här versionen</translation>
    </message>
</context>
<context>
    <name>OtherOptWidget</name>
    <message>
        <source>折线图</source>
        <translation>Linjediagram</translation>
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
        <translation>Bildjustering</translation>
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
        <translation>Enhetsmodell</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR-upplösning</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Tagningstid</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Rapporttid</translation>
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
        <translation>Medeltemp.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivitet</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Refl. temp.</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Omg.temp.</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Rel. fukt</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Daggpunkt</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Atm. trans.</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Hela bilden</translation>
    </message>
</context>
<context>
    <name>PdfDiffTableWidget</name>
    <message>
        <source>区域对比分析</source>
        <translation>Områdesjämförelse</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Område</translation>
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
        <translation>Medel</translation>
    </message>
</context>
<context>
    <name>PdfEditWidget</name>
    <message>
        <source>添加Logo</source>
        <translation>Lägg till logotyp</translation>
    </message>
    <message>
        <source>添加标题</source>
        <translation>Lägg till rubrik</translation>
    </message>
    <message>
        <source>添加热成像照片</source>
        <translation>Lägg till värmebild</translation>
    </message>
    <message>
        <source>添加可见光</source>
        <translation>Lägg till visuell bild</translation>
    </message>
    <message>
        <source>添加测温参数</source>
        <translation>Lägg till mätparametrar</translation>
    </message>
    <message>
        <source>添加测温分析表格</source>
        <translation>Lägg till mättabell</translation>
    </message>
    <message>
        <source>添加测温对比表格</source>
        <translation>Lägg till jämförelsetabell</translation>
    </message>
    <message>
        <source>添加产品信息</source>
        <translation>Lägg till produktinfo</translation>
    </message>
    <message>
        <source>添加折线图</source>
        <translation>Lägg till linjediagram</translation>
    </message>
    <message>
        <source>添加直方图</source>
        <translation>Lägg till histogram</translation>
    </message>
    <message>
        <source>添加表格</source>
        <translation>Lägg till tabell</translation>
    </message>
    <message>
        <source>添加文本</source>
        <translation>Lägg till text</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Visa sidopanel</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Lägg till filer</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Ta bort filer</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Sidinställningar</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Filen kan inte analyseras</translation>
    </message>
</context>
<context>
    <name>PdfGParamTableWidget</name>
    <message>
        <source>全局测温参数</source>
        <translation>Globala mätparametrar</translation>
    </message>
</context>
<context>
    <name>PdfGraphicsView</name>
    <message>
        <source>公司名称</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>电气设备红外检查分析报告</source>
        <translation>Rapport över IR-inspektion av elutrustning</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Globala mätparametrar</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Produktinformation</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Mätanalys per område</translation>
    </message>
    <message>
        <source>对比测温分析</source>
        <translation>Jämförande analys</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>Smart meter</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Upprättad av</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Granskad av</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Enhetsmodell</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR-upplösning</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Tagningstid</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Rapporttid</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Område</translation>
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
        <translation>Medel</translation>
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
        <translation>Anteckning</translation>
    </message>
</context>
<context>
    <name>PdfImageInfoTableWidget</name>
    <message>
        <source>产品信息</source>
        <translation>Produktinformation</translation>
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
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Värde</translation>
    </message>
</context>
<context>
    <name>PdfReportExporter</name>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>PDF-filen används; exporten misslyckades</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Exporten misslyckades</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporterad</translation>
    </message>
    <message>
        <source>Word文件被占用导出失败</source>
        <translation>Word-filen används; exporten misslyckades</translation>
    </message>
</context>
<context>
    <name>PdfTemplateSelectDialog</name>
    <message>
        <source>报表编辑</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>PdfTextWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Dubbelklicka för att ange en rubrik</translation>
    </message>
    <message>
        <source>双击输入文本</source>
        <translation>Dubbelklicka för att ange text</translation>
    </message>
</context>
<context>
    <name>PdfToolTableWidget</name>
    <message>
        <source>区域测温分析</source>
        <translation>Mätanalys per område</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Område</translation>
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
        <translation>Medel</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Hela bilden</translation>
    </message>
</context>
<context>
    <name>PhotoModelSetting</name>
    <message>
        <source>倒计时</source>
        <translation>Nedräkning</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Tidsinställt foto</translation>
    </message>
    <message>
        <source>时间间隔</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>图像总数</source>
        <translation>Antal bilder totalt</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Tidsinställd inspelning</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Varaktighet</translation>
    </message>
    <message>
        <source>视频格式</source>
        <translation>Videoformat</translation>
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
        <translation>Spara eller läs in förinställning %1</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Läs in</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finns redan.
Vill du ersätta den?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>广角镜头</source>
        <translation>Vidvinkelobjektiv</translation>
    </message>
    <message>
        <source>标准镜头</source>
        <translation>Standardobjektiv</translation>
    </message>
    <message>
        <source>中长焦镜头</source>
        <translation>Medellångt teleobjektiv</translation>
    </message>
    <message>
        <source>长焦镜头</source>
        <translation>Teleobjektiv</translation>
    </message>
    <message>
        <source>高温镜头</source>
        <translation>Högtemperaturobjektiv</translation>
    </message>
    <message>
        <source>微距镜头</source>
        <translation>Makroobjektiv</translation>
    </message>
    <message>
        <source>无镜头</source>
        <translation>Inget objektiv</translation>
    </message>
</context>
<context>
    <name>QrCodeImageShow</name>
    <message>
        <source>导出二维码</source>
        <translation>Exportera QR-kod</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>相册分类二维码</source>
        <translation>QR-koder för albumkategorier</translation>
    </message>
</context>
<context>
    <name>QrCodeSettingWidget</name>
    <message>
        <source>二维码生成</source>
        <translation>QR-kodgenerator</translation>
    </message>
    <message>
        <source>请输入二维码</source>
        <translation>Ange texten för QR-koden</translation>
    </message>
    <message>
        <source>生成二维码</source>
        <translation>Skapa QR-kod</translation>
    </message>
    <message>
        <source>二维码记录</source>
        <translation>QR-kodhistorik</translation>
    </message>
    <message>
        <source>生成pdf</source>
        <translation>Skapa PDF</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Exportera QR-kod</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Exporten misslyckades</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporterad</translation>
    </message>
</context>
<context>
    <name>QrcodeRecordWidget</name>
    <message>
        <source>删除</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Exportera QR-kod</translation>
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
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>请输入需要的备注内容</source>
        <translation>Ange anteckningen</translation>
    </message>
</context>
<context>
    <name>RtAnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>Den förra smarta konturen skapas fortfarande...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>Den smarta konturen kunde inte skapas</translation>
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
        <translation>Anslut kamera</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Frys</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Visa sidopanel</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superupplösning</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Mätparametrar</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Musföljning</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isoterm</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Slutare</translation>
    </message>
    <message>
        <source>退出投屏模式</source>
        <translation>Stoppa skärmspegling</translation>
    </message>
    <message>
        <source>进入投屏模式</source>
        <translation>Starta skärmspegling</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Tidsinställt foto</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Tidsinställd inspelning</translation>
    </message>
    <message>
        <source>退出电动调焦</source>
        <translation>Stoppa motoriserad fokus</translation>
    </message>
    <message>
        <source>开启电动调焦</source>
        <translation>Starta motoriserad fokus</translation>
    </message>
    <message>
        <source>请确认设备处于主界面亮屏状态</source>
        <translation>Kontrollera att kameran visar sin huvudskärm med skärmen påslagen</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Anslut till surfpunkten i kameran %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Anslutningen misslyckades</translation>
    </message>
    <message>
        <source>连接成功，请将设备返回主界面</source>
        <translation>Ansluten; gå tillbaka till kamerans huvudskärm</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Egen</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Koppla från </translation>
    </message>
    <message>
        <source>与%1的连接已断开</source>
        <translation>Anslutningen till %1 bröts</translation>
    </message>
    <message>
        <source>无法获取测温参数文件</source>
        <translation>Temperaturparameterfilerna kunde inte hämtas</translation>
    </message>
</context>
<context>
    <name>RtCapturePanel</name>
    <message>
        <source>相册文件夹不存在</source>
        <translation>Albummappen finns inte</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Det gick inte att spara</translation>
    </message>
    <message>
        <source>拍照成功</source>
        <translation>Foto sparat</translation>
    </message>
    <message>
        <source>是否保存图片</source>
        <translation>Spara bilden?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Sparad</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Inte tillräckligt med utrymme</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Inspelningen misslyckades</translation>
    </message>
    <message>
        <source>录像成功</source>
        <translation>Inspelning sparad</translation>
    </message>
    <message>
        <source>录制时间不足，录像失败</source>
        <translation>Inspelningen är för kort; inspelningen misslyckades</translation>
    </message>
    <message>
        <source>正在拍照或录制, 无法修改相册关联</source>
        <translation>Foto eller inspelning pågår; tagningsmappen kan inte ändras</translation>
    </message>
    <message>
        <source>拍照失败：%1</source>
        <translation>Fotot misslyckades: %1</translation>
    </message>
</context>
<context>
    <name>RtMeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Redigera</translation>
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
        <translation>Medel</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>Inget linjediagram!</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Temperaturstatistik</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>文件占用，请重新导出</source>
        <translation>Filen används; exportera igen</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporterad</translation>
    </message>
</context>
<context>
    <name>RtPictureCheck</name>
    <message>
        <source>无法识别相机的画面尺寸</source>
        <translation>Kamerans bildstorlek känns inte igen</translation>
    </message>
    <message>
        <source>相机的画面尺寸已改变，请重新连接</source>
        <translation>Kamerans bildstorlek har ändrats; anslut igen</translation>
    </message>
    <message>
        <source>相机的画面与传感器尺寸不符</source>
        <translation>Kamerans bild stämmer inte med sensorns storlek</translation>
    </message>
    <message>
        <source>缺少温度参数文件：%1</source>
        <translation>Temperaturparameterfiler saknas: %1</translation>
    </message>
    <message>
        <source>缺少温度参数文件</source>
        <translation>Temperaturparameterfiler saknas</translation>
    </message>
    <message>
        <source>未收到相机的温度标定数据</source>
        <translation>Ingen temperaturkalibrering mottagen från kameran</translation>
    </message>
    <message>
        <source>未收到相机的图像数据</source>
        <translation>Inga bilddata mottagna från kameran</translation>
    </message>
    <message>
        <source>未收到相机的预览图像</source>
        <translation>Ingen förhandsbild mottagen från kameran</translation>
    </message>
    <message>
        <source>未收到相机的温度数据</source>
        <translation>Inga temperaturdata mottagna från kameran</translation>
    </message>
</context>
<context>
    <name>RtToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Mätobjekt</translation>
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
        <translation>Medel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Hela bilden</translation>
    </message>
</context>
<context>
    <name>RtToolListPanel</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>Max antal jämförelsegrupper har nåtts</translation>
    </message>
    <message>
        <source>测温分析数量已达上限</source>
        <translation>Max antal mätverktyg har nåtts</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>拍摄模式</source>
        <translation>Tagningsläge</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Bildmarkeringar</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Bildbehandling</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>设备设置</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>二维码生成</source>
        <translation>QR-kodgenerator</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Handbok</translation>
    </message>
    <message>
        <source>查看说明书</source>
        <translation>Visa handboken</translation>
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
        <translation>Rapport över IR-inspektion</translation>
    </message>
</context>
<context>
    <name>TableAttrWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emissivitet</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Refl. temperatur</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Omgivningstemp.</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Relativ fuktighet</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Objektavstånd</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Daggpunkt</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Atm. transmission</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Enhetsmodell</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR-upplösning</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Tagningstid</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Rapporttid</translation>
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
        <translation>Medeltemp.</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Globala mätparametrar</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Produktinformation</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Mätanalys per område</translation>
    </message>
    <message>
        <source>区域对比分析</source>
        <translation>Områdesjämförelse</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>中心对齐</source>
        <translation>Centrerat</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>插入行</source>
        <translation>Infoga rad</translation>
    </message>
    <message>
        <source>插入列</source>
        <translation>Infoga kolumn</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Ta bort rad</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Ta bort kolumn</translation>
    </message>
</context>
<context>
    <name>TaggingSettingWidget</name>
    <message>
        <source>日期时间</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>色条</source>
        <translation>Färgskala</translation>
    </message>
</context>
<context>
    <name>TempToolIRParamSetting</name>
    <message>
        <source>测温参数</source>
        <translation>Mätparametrar</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivitet</translation>
    </message>
</context>
<context>
    <name>TemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Temperaturlarm</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Lågtemperaturlarm</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Högtemperaturlarm</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Intervallarm</translation>
    </message>
</context>
<context>
    <name>TemperatureMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Namn</translation>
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
        <translation>Medel</translation>
    </message>
    <message>
        <source>测温分析</source>
        <translation>Mätningar</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Hela bilden</translation>
    </message>
</context>
<context>
    <name>TemperatureToolOptWidget</name>
    <message>
        <source>点测温</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>线测温</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>矩形测温</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>圆形测温</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>智能描边</source>
        <translation>Smart kontur</translation>
    </message>
    <message>
        <source>屏蔽</source>
        <translation>Exkluderingsområde</translation>
    </message>
    <message>
        <source>预设1</source>
        <translation>Förinställning 1</translation>
    </message>
    <message>
        <source>预设2</source>
        <translation>Förinställning 2</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Ta bort (Del)</translation>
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
        <translation>Visa</translation>
    </message>
</context>
<context>
    <name>ToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Mätobjekt</translation>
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
        <translation>Medel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Hela bilden</translation>
    </message>
</context>
<context>
    <name>ToolOperations</name>
    <message>
        <source>屏蔽框数量已到上限</source>
        <translation>Max antal exkluderingsområden har nåtts</translation>
    </message>
    <message>
        <source>至少添加两个测温分析，否则无法对比</source>
        <translation>Lägg till minst två mätverktyg för att jämföra</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Sparad</translation>
    </message>
    <message>
        <source>无测温分析无法保存预设</source>
        <translation>Inga mätverktyg; förinställningen kan inte sparas</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Det gick inte att spara</translation>
    </message>
</context>
<context>
    <name>ToolTemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Temperaturlarm</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Lågtemperaturlarm</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Högtemperaturlarm</translation>
    </message>
</context>
<context>
    <name>TransformOptWidget</name>
    <message>
        <source>水平翻转</source>
        <translation>Vänd horisontellt</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Vänd vertikalt</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Återställ</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>VPlayerWidget</name>
    <message>
        <source>播放</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Paus</translation>
    </message>
</context>
<context>
    <name>VexoAdjustDialog</name>
    <message>
        <source>Vexo调节</source>
        <translation>Vexo-justering</translation>
    </message>
    <message>
        <source>自动校准</source>
        <translation>Autojustering</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>VideoRecordWidget</name>
    <message>
        <source>还有%1s开始录像</source>
        <translation>Inspelningen startar om %1 s</translation>
    </message>
</context>
<context>
    <name>VoicePlayer</name>
    <message>
        <source>播放</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>VoiceRecorderWidget</name>
    <message>
        <source>录音文件已经存在，删除后录制</source>
        <translation>Det finns redan en röstanteckning; ta bort den före inspelning</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Ingen inspelningsenhet</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Filen används</translation>
    </message>
    <message>
        <source>录音失败</source>
        <translation>Ljudinspelningen misslyckades</translation>
    </message>
    <message>
        <source>备注音频</source>
        <translation>Röstanteckning</translation>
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
