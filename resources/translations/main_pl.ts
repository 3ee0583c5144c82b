<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>AddAnalysisObjBtn</name>
    <message>
        <source>添加</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>添加到</source>
        <translation>Dodaj do</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>移动到</source>
        <translation>Przenieś do</translation>
    </message>
</context>
<context>
    <name>AlbumDetailPanel</name>
    <message>
        <source>详细信息</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parametry pomiaru</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. odbita</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. otoczenia</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Odległość obiektu</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Punkt rosy</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Wilgotność wzgl.</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Temp. atmosfery</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Transmisja atm.</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Temp. środka</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. max.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. min.</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Obiektyw</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozdzielczość IR</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Czas wykonania</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Czas edycji</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Lokalizacja pliku</translation>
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
        <translation>Połączono</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Rozłączyć urządzenie </translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Połącz kamerę</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Połączenie nie powiodło się</translation>
    </message>
    <message>
        <source>下载成功，并保存到本地相册</source>
        <translation>Pobrano i zapisano w lokalnym albumie</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>下载失败%1</source>
        <translation>Pobieranie nie powiodło się (błąd %1)</translation>
    </message>
    <message>
        <source>下载已取消</source>
        <translation>Pobieranie anulowane</translation>
    </message>
</context>
<context>
    <name>AlbumDeviceLink</name>
    <message>
        <source>请打开%1的数据共享开关和开启FTP服务</source>
        <translation>Włącz udostępnianie danych i usługę FTP w kamerze %1</translation>
    </message>
    <message>
        <source>请连接%1的热点和开启FTP服务</source>
        <translation>Połącz się z hotspotem kamery %1 i włącz jej usługę FTP</translation>
    </message>
    <message>
        <source>请设置%1的USB模式</source>
        <translation>Ustaw tryb USB kamery %1</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Połącz się z hotspotem kamery %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Połączenie nie powiodło się</translation>
    </message>
    <message>
        <source>请开启%1的FTP服务</source>
        <translation>Włącz usługę FTP w kamerze %1</translation>
    </message>
    <message>
        <source>连接成功</source>
        <translation>Połączono</translation>
    </message>
</context>
<context>
    <name>AlbumFileActions</name>
    <message>
        <source>添加成功</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>空间不足，移动文件需要 %1 MB</source>
        <translation>Za mało miejsca; przeniesienie plików wymaga %1 MB</translation>
    </message>
    <message>
        <source>移动成功</source>
        <translation>Przeniesiono</translation>
    </message>
    <message>
        <source>无可分析文件</source>
        <translation>Brak plików do analizy</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Usunięto</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation> jest w użyciu lub odmówiono dostępu; nie można usunąć</translation>
    </message>
    <message>
        <source>是否删除</source>
        <translation>Usunąć?</translation>
    </message>
    <message>
        <source>权限不足，删除失败</source>
        <translation>Odmowa dostępu; usuwanie nie powiodło się</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，未能移动：%2</source>
        <translation>Przeniesiono plików: %1; nie przeniesiono: %2</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，%2 个文件未能移动</source>
        <translation>Przeniesiono plików: %1; nie udało się przenieść: %2</translation>
    </message>
</context>
<context>
    <name>AlbumFolderActions</name>
    <message>
        <source>命名为空</source>
        <translation>Nazwa jest pusta</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Folder już istnieje</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>权限不足，重命名失败</source>
        <translation>Odmowa dostępu; zmiana nazwy nie powiodła się</translation>
    </message>
    <message>
        <source>相册文件夹不存在，需重新设置</source>
        <translation>Folder albumu nie istnieje; ustaw go ponownie</translation>
    </message>
</context>
<context>
    <name>AnalysisListWidget</name>
    <message>
        <source>删除所有</source>
        <translation>Usuń wszystko</translation>
    </message>
</context>
<context>
    <name>AnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>Poprzedni inteligentny kontur jest jeszcze tworzony...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>Nie można utworzyć inteligentnego konturu</translation>
    </message>
</context>
<context>
    <name>AnalysisWidget</name>
    <message>
        <source>无法跳转到录像的这个位置</source>
        <translation>Nie można przejść do tego miejsca nagrania</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Tego pliku nie można analizować</translation>
    </message>
    <message>
        <source>Vexo调节</source>
        <translation>Regulacja Vexo</translation>
    </message>
    <message>
        <source>是否保存</source>
        <translation>Zapisać zmiany?</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>Plik nie istnieje; zapis nie powiódł się</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Zapis nie powiódł się</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>退出投屏</source>
        <translation>Zamknij pełny ekran</translation>
    </message>
</context>
<context>
    <name>BaseSettingWidget</name>
    <message>
        <source>语言</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Jednostka odległości</translation>
    </message>
</context>
<context>
    <name>BrowsingPage</name>
    <message>
        <source>连接设备</source>
        <translation>Połącz kamerę</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Najpierw go pobierz</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Tego pliku nie można analizować</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>添加本地文件夹</source>
        <translation>Dodaj folder lokalny</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Pokaż panel boczny</translation>
    </message>
    <message>
        <source>添加到</source>
        <translation>Dodaj do</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analizuj</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Usuń (Del)</translation>
    </message>
    <message>
        <source>按编辑时间</source>
        <translation>Wg czasu edycji</translation>
    </message>
    <message>
        <source>按文件名称</source>
        <translation>Wg nazwy pliku</translation>
    </message>
    <message>
        <source>按文件大小</source>
        <translation>Wg rozmiaru pliku</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Brak danych</translation>
    </message>
</context>
<context>
    <name>CategorySideBar</name>
    <message>
        <source>全部</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Ulubione</translation>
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
        <translation>Wykres liniowy</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ClearTempToolTipDialog</name>
    <message>
        <source>是否删除全部工具</source>
        <translation>Usunąć narzędzia?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>ColorPaletteDialog</name>
    <message>
        <source>自定义色板名称不能为空</source>
        <translation>Nazwa własnej palety nie może być pusta</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入自定义色板名称</source>
        <translation>Nazwa palety</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>ColorPaletteShowWidget</name>
    <message>
        <source>白热</source>
        <translation>Biały gorący</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Czarny gorący</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Czerwony gorący</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Żelazo</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Tęcza</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Tęcza HC</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lawa</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarm wysokiej temp.</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarm niskiej temp.</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Alarm przedziału</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Kliknij dwukrotnie, aby edytować</translation>
    </message>
</context>
<context>
    <name>ColorpaletteBtn</name>
    <message>
        <source>未定义</source>
        <translation>Nieokreślona</translation>
    </message>
    <message>
        <source>单击编辑色板</source>
        <translation>Kliknij, aby edytować paletę</translation>
    </message>
</context>
<context>
    <name>ConnectToFileDialog</name>
    <message>
        <source>关联文件</source>
        <translation>Folder zapisu</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Wszystko</translation>
    </message>
</context>
<context>
    <name>CurAlbumCategoryWidget</name>
    <message>
        <source>全部</source>
        <translation>Wszystko</translation>
    </message>
</context>
<context>
    <name>DateTimeWidget</name>
    <message>
        <source>此刻</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>一</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>二</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>三</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>四</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>五</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>六</source>
        <translation>So</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Nd</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>没有可以打开此文件的程序：%1</source>
        <translation>Żaden program nie może otworzyć tego pliku: %1</translation>
    </message>
</context>
<context>
    <name>DevTypeSelectDialog</name>
    <message>
        <source>选择连接设备</source>
        <translation>Wybierz urządzenie</translation>
    </message>
    <message>
        <source>%1 和 %2 请通过“登录”→“IP登陆”连接</source>
        <translation>Połącz %1 i %2 przez „Zaloguj” → „Logowanie IP”</translation>
    </message>
</context>
<context>
    <name>DiffMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>测温对比</source>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Cały obraz</translation>
    </message>
</context>
<context>
    <name>DocSettingWidget</name>
    <message>
        <source>上传Logo</source>
        <translation>Dodaj logo</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nazwa firmy</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Sporządził</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Sprawdził</translation>
    </message>
    <message>
        <source>报告名称</source>
        <translation>Tytuł raportu</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Domyślny folder albumu</translation>
    </message>
    <message>
        <source>默认FTP路径</source>
        <translation>Domyślny folder FTP</translation>
    </message>
    <message>
        <source>默认云热像路径</source>
        <translation>Domyślny folder chmury termowizyjnej</translation>
    </message>
    <message>
        <source>默认PDF导出路径</source>
        <translation>Domyślny folder eksportu PDF</translation>
    </message>
    <message>
        <source>默认多图统计配置文件路径</source>
        <translation>Domyślny folder konfiguracji wieloobrazowej</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Wybierz folder</translation>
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
        <translation>Biały</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DownDialog</name>
    <message>
        <source>下载</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>正在下载 %1/%2</source>
        <translation>Pobieranie %1/%2</translation>
    </message>
</context>
<context>
    <name>DynamicHoverWidget</name>
    <message>
        <source>最大值</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Wyeksportowano</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
</context>
<context>
    <name>ExportKtrExcelWorker</name>
    <message>
        <source>时间</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Cały obraz</translation>
    </message>
</context>
<context>
    <name>ExportMimgPdfDialog</name>
    <message>
        <source>PDF编辑</source>
        <translation>Edycja PDF</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>Plik PDF jest w użyciu; eksport nie powiódł się</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Wyeksportowano</translation>
    </message>
</context>
<context>
    <name>ExportTypeDialog</name>
    <message>
        <source>选择导出类型</source>
        <translation>Wybierz typ eksportu</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FileSelectDialog</name>
    <message>
        <source>选择图片文件</source>
        <translation>Wybierz pliki obrazów</translation>
    </message>
    <message>
        <source>选择媒体文件</source>
        <translation>Wybierz pliki multimedialne</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Wybierz obrazy</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>已选择:</source>
        <translation>Wybrano:</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Ulubione</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>拍摄关联文件</source>
        <translation>Folder zapisu</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FooterWidget</name>
    <message>
        <source>审核人</source>
        <translation>Sprawdził</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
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
        <translation>Temp. środka</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. max.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. min.</translation>
    </message>
    <message>
        <source>测温中心</source>
        <translation>Punkt centralny</translation>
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
        <translation>Usuń</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Wyeksportowano</translation>
    </message>
</context>
<context>
    <name>HeaderWidget</name>
    <message>
        <source>报告人</source>
        <translation>Sporządził</translation>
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
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. odbita</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. otoczenia</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Wilgotność wzgl.</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Odległość obiektu</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Temp. atmosfery</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Transmisja atm.</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Punkt rosy</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Globalne parametry pomiaru</translation>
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
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Jasność</translation>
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
        <translation>Dodaj pustą stronę</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>选择图片已经加载</source>
        <translation>Wybrane obrazy są już wczytane</translation>
    </message>
    <message>
        <source>选择图片格式不支持</source>
        <translation>Wybrany format obrazu nie jest obsługiwany</translation>
    </message>
</context>
<context>
    <name>Img3DDialog</name>
    <message>
        <source>提示：长按鼠标右键，并移动鼠标可以旋转3D图像  </source>
        <translation>Wskazówka: przytrzymaj prawy przycisk myszy i poruszaj myszą, aby obrócić obraz 3D  </translation>
    </message>
    <message>
        <source>还原视角</source>
        <translation>Resetuj widok</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Zapis nie powiódł się</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
</context>
<context>
    <name>ImgModelWidget</name>
    <message>
        <source>热成像</source>
        <translation>Termiczny</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Widzialny</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Fuzja</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message>
        <source>双通道</source>
        <translation>Dwa kanały</translation>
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
        <translation>Wzmocnienie detali</translation>
    </message>
    <message>
        <source>高温差均衡成像</source>
        <translation>Szeroki zakres dynamiki</translation>
    </message>
</context>
<context>
    <name>InputTextDialog</name>
    <message>
        <source>新建文件夹</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Wpisz:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>IpLoginDialog</name>
    <message>
        <source>IP登陆</source>
        <translation>Logowanie IP</translation>
    </message>
    <message>
        <source>请输入ip</source>
        <translation>Wpisz adres IP</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Wpisz nazwę użytkownika</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>ip不能为空</source>
        <translation>Adres IP nie może być pusty</translation>
    </message>
    <message>
        <source>ip地址错误</source>
        <translation>Nieprawidłowy adres IP</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Nazwa użytkownika nie może być pusta</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Błędne hasło</translation>
    </message>
</context>
<context>
    <name>IrAttrWidget</name>
    <message>
        <source>分析工具显示</source>
        <translation>Pokaż narzędzia analizy</translation>
    </message>
    <message>
        <source>色条显示</source>
        <translation>Pokaż pasek kolorów</translation>
    </message>
    <message>
        <source>高温点显示</source>
        <translation>Pokaż punkt gorący</translation>
    </message>
    <message>
        <source>低温点显示</source>
        <translation>Pokaż punkt zimny</translation>
    </message>
    <message>
        <source>中心点显示</source>
        <translation>Pokaż punkt centralny</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Termiczny</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Fuzja</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Widzialny</translation>
    </message>
    <message>
        <source>校准可见光</source>
        <translation>Dopasuj obraz widzialny</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Znaczniki obrazu</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Tryb obrazu</translation>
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
        <translation>Izoterma automatyczna</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Izoterma ręczna</translation>
    </message>
    <message>
        <source>触控</source>
        <translation>Izoterma po kliknięciu</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Izoterma powyżej</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Izoterma poniżej</translation>
    </message>
    <message>
        <source>区间等温</source>
        <translation>Izoterma przedziałowa</translation>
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
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>取消标记</source>
        <translation>Usuń znacznik</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Oznacz</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>请输入账号</source>
        <translation>Wpisz konto</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>匿名</source>
        <translation>Anonimowo</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Logowanie do chmury</translation>
    </message>
    <message>
        <source>FTP登陆</source>
        <translation>Logowanie FTP</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>退出登陆</source>
        <translation>Wyloguj</translation>
    </message>
</context>
<context>
    <name>LoginTypeSelectDialog</name>
    <message>
        <source>选择登陆类型</source>
        <translation>Wybierz typ logowania</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Logowanie do chmury</translation>
    </message>
    <message>
        <source>IP登陆</source>
        <translation>Logowanie IP</translation>
    </message>
</context>
<context>
    <name>LogoAttrWidget</name>
    <message>
        <source>公司名称修改</source>
        <translation>Zmień nazwę firmy</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Sporządził</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Sprawdził</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>请输入公司名称</source>
        <translation>Wpisz nazwę firmy</translation>
    </message>
    <message>
        <source>请输入报告人</source>
        <translation>Wpisz sporządzającego</translation>
    </message>
    <message>
        <source>请输入审核人员</source>
        <translation>Wpisz sprawdzającego</translation>
    </message>
    <message>
        <source>请输入日期</source>
        <translation>Wpisz datę</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>LOGO修改</source>
        <translation>Zmień logo</translation>
    </message>
</context>
<context>
    <name>MImgPdfGraphicsView</name>
    <message>
        <source>备注</source>
        <translation>Uwagi</translation>
    </message>
</context>
<context>
    <name>MImgPdfLineChartWidget</name>
    <message>
        <source>统计图</source>
        <translation>Wykres</translation>
    </message>
</context>
<context>
    <name>MImgPdfLogoWidget</name>
    <message>
        <source>公司名称：</source>
        <translation>Nazwa firmy:</translation>
    </message>
    <message>
        <source>报告人：</source>
        <translation>Sporządził:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>审核人:</source>
        <translation>Sprawdził:</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nazwa firmy</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Sporządził</translation>
    </message>
    <message>
        <source>导出日期</source>
        <translation>Data eksportu</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Sprawdził</translation>
    </message>
</context>
<context>
    <name>MImgPdfNoteWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Kliknij dwukrotnie, aby wpisać tytuł</translation>
    </message>
    <message>
        <source>双击输入备注</source>
        <translation>Kliknij dwukrotnie, aby wpisać uwagi</translation>
    </message>
</context>
<context>
    <name>MImgPdfToolTableWidget</name>
    <message>
        <source>统计分析数据</source>
        <translation>Dane statystyczne</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>登陆成功</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>用户名密码有误，登陆失败</source>
        <translation>Błędna nazwa użytkownika lub hasło; logowanie nie powiodło się</translation>
    </message>
    <message>
        <source>登陆失败</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Thermal camera companion</translation>
    </message>
    <message>
        <source>这些文件无法读取，已改名保留，程序已重新建立空白文件：</source>
        <translation>Nie można odczytać tych plików. Każdy zachowano pod nową nazwą, a program utworzył w jego miejscu nowy, pusty plik:</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>Uszkodzone pliki</translation>
    </message>
    <message>
        <source>设置无法保存，更改只在本次运行中有效</source>
        <translation>Nie można zapisać ustawień; zmiany obowiązują tylko do zamknięcia programu</translation>
    </message>
    <message>
        <source>报告尚未导出，是否不导出直接关闭？</source>
        <translation>Raport nie został wyeksportowany. Zamknąć bez eksportu?</translation>
    </message>
</context>
<context>
    <name>MarkToolWidget</name>
    <message>
        <source>中心温</source>
        <translation>Temp. środka</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. max.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. min.</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperatura</translation>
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
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Obiektyw</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozdzielczość IR</translation>
    </message>
    <message>
        <source>测温范围</source>
        <translation>Zakres temperatur</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Czas wykonania</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Czas edycji</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Lokalizacja pliku</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Szczegóły</translation>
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
        <translation>Zakres temperatur</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>自动量程</source>
        <translation>Zakres automatyczny</translation>
    </message>
</context>
<context>
    <name>MeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Cały obraz</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>Brak wykresu liniowego!</translation>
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
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Usuń pliki</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Pokaż panel boczny</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superrozdzielczość</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parametry pomiaru</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Śledzenie kursora</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Izoterma</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Wyeksportowano</translation>
    </message>
</context>
<context>
    <name>MediaExports</name>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>当前文件正在分析无法保存</source>
        <translation>Plik jest analizowany i nie można go zapisać</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Za mało miejsca</translation>
    </message>
    <message>
        <source>相册文件夹不存在</source>
        <translation>Folder albumu nie istnieje</translation>
    </message>
    <message>
        <source>截图成功</source>
        <translation>Zapisano zrzut ekranu</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Zapis nie powiódł się</translation>
    </message>
    <message>
        <source>KTR视频无法导出Pdf</source>
        <translation>Filmu KTR nie można wyeksportować do PDF</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Statystyka temperatur</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
</context>
<context>
    <name>MediaOpenedFiles</name>
    <message>
        <source>%1已经添加</source>
        <translation>%1 został już dodany</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Własna</translation>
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
        <translation>Osiągnięto maksymalną liczbę narzędzi pomiarowych</translation>
    </message>
    <message>
        <source>非KTR视频无法打开折线图</source>
        <translation>Tylko filmy KTR mają wykres liniowy</translation>
    </message>
</context>
<context>
    <name>MediaToolResults</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>Osiągnięto maksymalną liczbę grup porównania</translation>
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
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>Mp4PlayerDialog</name>
    <message>
        <source>视频播放</source>
        <translation>Odtwarzacz wideo</translation>
    </message>
</context>
<context>
    <name>MultiImgStatisticWidget</name>
    <message>
        <source>开始时间</source>
        <translation>Czas początku</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Czas końca</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Zapisz jako</translation>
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
        <translation>Pokaż panel boczny</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Usuń pliki</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>显示内容</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>图片张数</source>
        <translation>Liczba obrazów</translation>
    </message>
    <message>
        <source>首张图片时间</source>
        <translation>Czas pierwszego obrazu</translation>
    </message>
    <message>
        <source>尾张图片时间</source>
        <translation>Czas ostatniego obrazu</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>请输入需要的备注内容</source>
        <translation>Wpisz uwagi</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. max.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. min.</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Temp. środka</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>配置文件</source>
        <translation>Plik konfiguracji </translation>
    </message>
    <message>
        <source>无法打开指定路径</source>
        <translation>Nie można otworzyć ścieżki</translation>
    </message>
    <message>
        <source>无分析图片</source>
        <translation>Brak obrazów do analizy</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>无分析图片，无法保存</source>
        <translation>Brak obrazów do analizy; nie ma czego zapisać</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Otwieranie nie powiodło się</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Wiele obrazów</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>文件占用，请关闭后重新导出</source>
        <translation>Plik jest w użyciu; zamknij go i wyeksportuj ponownie</translation>
    </message>
    <message>
        <source>开始时间不能大于结束时间</source>
        <translation>Czas początku nie może być późniejszy niż czas końca</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Tego pliku nie można analizować</translation>
    </message>
</context>
<context>
    <name>NavWidget</name>
    <message>
        <source>浏览档案</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>实时分析</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>多媒体分析</source>
        <translation>Analiza multimediów</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Wiele obrazów</translation>
    </message>
    <message>
        <source>报告编辑</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>NetWorkWidget</name>
    <message>
        <source>登录</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>网络正忙</source>
        <translation>Sieć jest zajęta</translation>
    </message>
    <message>
        <source>此版本不提供云服务登录</source>
        <translation>Logowanie do chmury nie jest dostępne w tej wersji</translation>
    </message>
</context>
<context>
    <name>OtherOptWidget</name>
    <message>
        <source>折线图</source>
        <translation>Wykres liniowy</translation>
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
        <translation>Regulacja obrazu</translation>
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
        <translation>Model urządzenia</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozdzielczość IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Czas wykonania</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Czas raportu</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. max.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. min.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Temp. śr.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>T. odbita</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>T. otoczenia</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Punkt rosy</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Transm. atm.</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Cały obraz</translation>
    </message>
</context>
<context>
    <name>PdfDiffTableWidget</name>
    <message>
        <source>区域对比分析</source>
        <translation>Porównanie obszarów</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Obszar</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
</context>
<context>
    <name>PdfEditWidget</name>
    <message>
        <source>添加Logo</source>
        <translation>Dodaj logo</translation>
    </message>
    <message>
        <source>添加标题</source>
        <translation>Dodaj tytuł</translation>
    </message>
    <message>
        <source>添加热成像照片</source>
        <translation>Dodaj termogram</translation>
    </message>
    <message>
        <source>添加可见光</source>
        <translation>Dodaj obraz widzialny</translation>
    </message>
    <message>
        <source>添加测温参数</source>
        <translation>Dodaj parametry pomiaru</translation>
    </message>
    <message>
        <source>添加测温分析表格</source>
        <translation>Dodaj tabelę pomiarów</translation>
    </message>
    <message>
        <source>添加测温对比表格</source>
        <translation>Dodaj tabelę porównania</translation>
    </message>
    <message>
        <source>添加产品信息</source>
        <translation>Dodaj informacje o produkcie</translation>
    </message>
    <message>
        <source>添加折线图</source>
        <translation>Dodaj wykres liniowy</translation>
    </message>
    <message>
        <source>添加直方图</source>
        <translation>Dodaj histogram</translation>
    </message>
    <message>
        <source>添加表格</source>
        <translation>Dodaj tabelę</translation>
    </message>
    <message>
        <source>添加文本</source>
        <translation>Dodaj tekst</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Pokaż panel boczny</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Usuń pliki</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Ustawienia strony</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Tego pliku nie można analizować</translation>
    </message>
</context>
<context>
    <name>PdfGParamTableWidget</name>
    <message>
        <source>全局测温参数</source>
        <translation>Globalne parametry pomiaru</translation>
    </message>
</context>
<context>
    <name>PdfGraphicsView</name>
    <message>
        <source>公司名称</source>
        <translation>Nazwa firmy</translation>
    </message>
    <message>
        <source>电气设备红外检查分析报告</source>
        <translation>Raport z badania termowizyjnego urządzeń elektrycznych</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Globalne parametry pomiaru</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Informacje o produkcie</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Analiza pomiarów obszarów</translation>
    </message>
    <message>
        <source>对比测温分析</source>
        <translation>Analiza porównawcza</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>Smart meter</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Sporządził</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Sprawdził</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Model urządzenia</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozdzielczość IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Czas wykonania</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Czas raportu</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Obszar</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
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
        <translation>Uwagi</translation>
    </message>
</context>
<context>
    <name>PdfImageInfoTableWidget</name>
    <message>
        <source>产品信息</source>
        <translation>Informacje o produkcie</translation>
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
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Wartość</translation>
    </message>
</context>
<context>
    <name>PdfReportExporter</name>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>Plik PDF jest w użyciu; eksport nie powiódł się</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Wyeksportowano</translation>
    </message>
    <message>
        <source>Word文件被占用导出失败</source>
        <translation>Plik Word jest w użyciu; eksport nie powiódł się</translation>
    </message>
</context>
<context>
    <name>PdfTemplateSelectDialog</name>
    <message>
        <source>报表编辑</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PdfTextWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Kliknij dwukrotnie, aby wpisać tytuł</translation>
    </message>
    <message>
        <source>双击输入文本</source>
        <translation>Kliknij dwukrotnie, aby wpisać tekst</translation>
    </message>
</context>
<context>
    <name>PdfToolTableWidget</name>
    <message>
        <source>区域测温分析</source>
        <translation>Analiza pomiarów obszarów</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Obszar</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Cały obraz</translation>
    </message>
</context>
<context>
    <name>PhotoModelSetting</name>
    <message>
        <source>倒计时</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Zdjęcia interwałowe</translation>
    </message>
    <message>
        <source>时间间隔</source>
        <translation>Interwał</translation>
    </message>
    <message>
        <source>图像总数</source>
        <translation>Liczba obrazów</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Nagrywanie interwałowe</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>视频格式</source>
        <translation>Format wideo</translation>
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
        <translation>Zapisz lub wczytaj ustawienie %1</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Wczytaj</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>广角镜头</source>
        <translation>Obiektyw szerokokątny</translation>
    </message>
    <message>
        <source>标准镜头</source>
        <translation>Obiektyw standardowy</translation>
    </message>
    <message>
        <source>中长焦镜头</source>
        <translation>Średni teleobiektyw</translation>
    </message>
    <message>
        <source>长焦镜头</source>
        <translation>Teleobiektyw</translation>
    </message>
    <message>
        <source>高温镜头</source>
        <translation>Obiektyw wysokotemperaturowy</translation>
    </message>
    <message>
        <source>微距镜头</source>
        <translation>Obiektyw makro</translation>
    </message>
    <message>
        <source>无镜头</source>
        <translation>Brak obiektywu</translation>
    </message>
</context>
<context>
    <name>QrCodeImageShow</name>
    <message>
        <source>导出二维码</source>
        <translation>Eksportuj kod QR</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>相册分类二维码</source>
        <translation>Kody QR kategorii albumu</translation>
    </message>
</context>
<context>
    <name>QrCodeSettingWidget</name>
    <message>
        <source>二维码生成</source>
        <translation>Generator kodów QR</translation>
    </message>
    <message>
        <source>请输入二维码</source>
        <translation>Wpisz tekst kodu QR</translation>
    </message>
    <message>
        <source>生成二维码</source>
        <translation>Generuj kod QR</translation>
    </message>
    <message>
        <source>二维码记录</source>
        <translation>Historia kodów QR</translation>
    </message>
    <message>
        <source>生成pdf</source>
        <translation>Utwórz PDF</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Eksportuj kod QR</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Wyeksportowano</translation>
    </message>
</context>
<context>
    <name>QrcodeRecordWidget</name>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Eksportuj kod QR</translation>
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
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>请输入需要的备注内容</source>
        <translation>Wpisz uwagi</translation>
    </message>
</context>
<context>
    <name>RtAnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>Poprzedni inteligentny kontur jest jeszcze tworzony...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>Nie można utworzyć inteligentnego konturu</translation>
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
        <translation>Połącz kamerę</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Zamroź</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Pokaż panel boczny</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superrozdzielczość</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parametry pomiaru</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Śledzenie kursora</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Izoterma</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Migawka</translation>
    </message>
    <message>
        <source>退出投屏模式</source>
        <translation>Zatrzymaj dublowanie ekranu</translation>
    </message>
    <message>
        <source>进入投屏模式</source>
        <translation>Uruchom dublowanie ekranu</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Zdjęcia interwałowe</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Nagrywanie interwałowe</translation>
    </message>
    <message>
        <source>退出电动调焦</source>
        <translation>Wyłącz ostrzenie silnikowe</translation>
    </message>
    <message>
        <source>开启电动调焦</source>
        <translation>Włącz ostrzenie silnikowe</translation>
    </message>
    <message>
        <source>请确认设备处于主界面亮屏状态</source>
        <translation>Upewnij się, że kamera pokazuje ekran główny z włączonym wyświetlaczem</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Połącz się z hotspotem kamery %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Połączenie nie powiodło się</translation>
    </message>
    <message>
        <source>连接成功，请将设备返回主界面</source>
        <translation>Połączono; wróć w kamerze do ekranu głównego</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Własna</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Rozłączyć urządzenie </translation>
    </message>
    <message>
        <source>与%1的连接已断开</source>
        <translation>Utracono połączenie z %1</translation>
    </message>
    <message>
        <source>无法获取测温参数文件</source>
        <translation>Nie udało się pobrać plików parametrów temperatury</translation>
    </message>
</context>
<context>
    <name>RtCapturePanel</name>
    <message>
        <source>相册文件夹不存在</source>
        <translation>Folder albumu nie istnieje</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Zapis nie powiódł się</translation>
    </message>
    <message>
        <source>拍照成功</source>
        <translation>Zapisano zdjęcie</translation>
    </message>
    <message>
        <source>是否保存图片</source>
        <translation>Zapisać obraz?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Za mało miejsca</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Nagrywanie nie powiodło się</translation>
    </message>
    <message>
        <source>录像成功</source>
        <translation>Zapisano nagranie</translation>
    </message>
    <message>
        <source>录制时间不足，录像失败</source>
        <translation>Nagranie jest za krótkie; nagrywanie nie powiodło się</translation>
    </message>
    <message>
        <source>正在拍照或录制, 无法修改相册关联</source>
        <translation>Trwa zdjęcie lub nagrywanie; nie można zmienić folderu zapisu</translation>
    </message>
    <message>
        <source>拍照失败：%1</source>
        <translation>Zdjęcie nie powiodło się: %1</translation>
    </message>
</context>
<context>
    <name>RtMeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Cały obraz</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>Brak wykresu liniowego!</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Statystyka temperatur</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>文件占用，请重新导出</source>
        <translation>Plik jest w użyciu; wyeksportuj ponownie</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Wyeksportowano</translation>
    </message>
</context>
<context>
    <name>RtPictureCheck</name>
    <message>
        <source>无法识别相机的画面尺寸</source>
        <translation>Nie rozpoznano rozmiaru obrazu kamery</translation>
    </message>
    <message>
        <source>相机的画面尺寸已改变，请重新连接</source>
        <translation>Rozmiar obrazu kamery się zmienił; połącz ponownie</translation>
    </message>
    <message>
        <source>相机的画面与传感器尺寸不符</source>
        <translation>Obraz kamery nie odpowiada rozmiarowi czujnika</translation>
    </message>
    <message>
        <source>缺少温度参数文件：%1</source>
        <translation>Brak plików parametrów temperatury: %1</translation>
    </message>
    <message>
        <source>缺少温度参数文件</source>
        <translation>Brak plików parametrów temperatury</translation>
    </message>
    <message>
        <source>未收到相机的温度标定数据</source>
        <translation>Nie otrzymano kalibracji temperatury z kamery</translation>
    </message>
    <message>
        <source>未收到相机的图像数据</source>
        <translation>Nie otrzymano danych obrazu z kamery</translation>
    </message>
    <message>
        <source>未收到相机的预览图像</source>
        <translation>Nie otrzymano podglądu z kamery</translation>
    </message>
    <message>
        <source>未收到相机的温度数据</source>
        <translation>Nie otrzymano danych temperatury z kamery</translation>
    </message>
</context>
<context>
    <name>RtToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Obiekty</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Cały obraz</translation>
    </message>
</context>
<context>
    <name>RtToolListPanel</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>Osiągnięto maksymalną liczbę grup porównania</translation>
    </message>
    <message>
        <source>测温分析数量已达上限</source>
        <translation>Osiągnięto maksymalną liczbę narzędzi pomiarowych</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>拍摄模式</source>
        <translation>Tryb rejestracji</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Znaczniki obrazu</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Przetwarzanie obrazu</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>设备设置</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>二维码生成</source>
        <translation>Generator kodów QR</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>查看说明书</source>
        <translation>Otwórz instrukcję</translation>
    </message>
    <message>
        <source>版本:</source>
        <translation>Wersja:</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>设备红外检查分析报告</source>
        <translation>Raport z badania termowizyjnego</translation>
    </message>
</context>
<context>
    <name>TableAttrWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. odbita</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. otoczenia</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Wilgotność wzgl.</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Odległość obiektu</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Punkt rosy</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Transmisja atm.</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Model urządzenia</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozdzielczość IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Czas wykonania</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Czas raportu</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. max.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. min.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Temp. śr.</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Globalne parametry pomiaru</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Informacje o produkcie</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Analiza pomiarów obszarów</translation>
    </message>
    <message>
        <source>区域对比分析</source>
        <translation>Porównanie obszarów</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>中心对齐</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>插入行</source>
        <translation>Wstaw wiersz</translation>
    </message>
    <message>
        <source>插入列</source>
        <translation>Wstaw kolumnę</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Usuń wiersz</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Usuń kolumnę</translation>
    </message>
</context>
<context>
    <name>TaggingSettingWidget</name>
    <message>
        <source>日期时间</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>色条</source>
        <translation>Pasek kolorów</translation>
    </message>
</context>
<context>
    <name>TempToolIRParamSetting</name>
    <message>
        <source>测温参数</source>
        <translation>Parametry pomiaru</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisyjność</translation>
    </message>
</context>
<context>
    <name>TemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Alarm temperatury</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarm niskiej temp.</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarm wysokiej temp.</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Przedział</translation>
    </message>
</context>
<context>
    <name>TemperatureMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>测温分析</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Cały obraz</translation>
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
        <translation>Linia</translation>
    </message>
    <message>
        <source>矩形测温</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>圆形测温</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>智能描边</source>
        <translation>Inteligentny kontur</translation>
    </message>
    <message>
        <source>屏蔽</source>
        <translation>Obszar wykluczenia</translation>
    </message>
    <message>
        <source>预设1</source>
        <translation>Ustawienie 1</translation>
    </message>
    <message>
        <source>预设2</source>
        <translation>Ustawienie 2</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Usuń (Del)</translation>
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
        <translation>Pokaż</translation>
    </message>
</context>
<context>
    <name>ToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Obiekty</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Cały obraz</translation>
    </message>
</context>
<context>
    <name>ToolOperations</name>
    <message>
        <source>屏蔽框数量已到上限</source>
        <translation>Osiągnięto maksymalną liczbę obszarów wykluczenia</translation>
    </message>
    <message>
        <source>至少添加两个测温分析，否则无法对比</source>
        <translation>Dodaj co najmniej dwa narzędzia pomiarowe, aby porównać</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>无测温分析无法保存预设</source>
        <translation>Brak narzędzi pomiarowych; nie można zapisać ustawienia</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Zapis nie powiódł się</translation>
    </message>
</context>
<context>
    <name>ToolTemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Alarm temperatury</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarm niskiej temp.</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarm wysokiej temp.</translation>
    </message>
</context>
<context>
    <name>TransformOptWidget</name>
    <message>
        <source>水平翻转</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Przywróć</translation>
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
        <translation>Tak</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>VPlayerWidget</name>
    <message>
        <source>播放</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pauza</translation>
    </message>
</context>
<context>
    <name>VexoAdjustDialog</name>
    <message>
        <source>Vexo调节</source>
        <translation>Regulacja Vexo</translation>
    </message>
    <message>
        <source>自动校准</source>
        <translation>Automatyczne dopasowanie</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>VideoRecordWidget</name>
    <message>
        <source>还有%1s开始录像</source>
        <translation>Nagrywanie rozpocznie się za %1 s</translation>
    </message>
</context>
<context>
    <name>VoicePlayer</name>
    <message>
        <source>播放</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>VoiceRecorderWidget</name>
    <message>
        <source>录音文件已经存在，删除后录制</source>
        <translation>Notatka głosowa już istnieje; usuń ją przed nagrywaniem</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Brak urządzenia nagrywającego</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Plik w użyciu</translation>
    </message>
    <message>
        <source>录音失败</source>
        <translation>Nagrywanie dźwięku nie powiodło się</translation>
    </message>
    <message>
        <source>备注音频</source>
        <translation>Notatka głosowa</translation>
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
