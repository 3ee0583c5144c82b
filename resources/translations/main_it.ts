<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>AddAnalysisObjBtn</name>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>添加到</source>
        <translation>Aggiungi a</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>移动到</source>
        <translation>Sposta in</translation>
    </message>
</context>
<context>
    <name>AlbumDetailPanel</name>
    <message>
        <source>详细信息</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parametri di misura</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. riflessa</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distanza oggetto</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Punto di rugiada</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Umidità relativa</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Temp. atmosferica</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Trasmissione atm.</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Temp. centro</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. max</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. min</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Risoluzione IR</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Ora di acquisizione</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Ora di modifica</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Posizione file</translation>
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
        <translation>Connesso</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Disconnettersi da </translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Collega termocamera</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>下载成功，并保存到本地相册</source>
        <translation>Scaricato e salvato nell&apos;album locale</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>下载失败%1</source>
        <translation>Download non riuscito (errore %1)</translation>
    </message>
    <message>
        <source>下载已取消</source>
        <translation>Download annullato</translation>
    </message>
</context>
<context>
    <name>AlbumDeviceLink</name>
    <message>
        <source>请打开%1的数据共享开关和开启FTP服务</source>
        <translation>Attiva la condivisione dati e il servizio FTP della termocamera %1</translation>
    </message>
    <message>
        <source>请连接%1的热点和开启FTP服务</source>
        <translation>Connettiti all&apos;hotspot della termocamera %1 e attiva il suo servizio FTP</translation>
    </message>
    <message>
        <source>请设置%1的USB模式</source>
        <translation>Imposta la modalità USB della termocamera %1</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Connettiti all&apos;hotspot della termocamera %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>请开启%1的FTP服务</source>
        <translation>Attiva il servizio FTP della termocamera %1</translation>
    </message>
    <message>
        <source>连接成功</source>
        <translation>Connesso</translation>
    </message>
</context>
<context>
    <name>AlbumFileActions</name>
    <message>
        <source>添加成功</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>空间不足，移动文件需要 %1 MB</source>
        <translation>Spazio insufficiente; per spostare i file servono %1 MB</translation>
    </message>
    <message>
        <source>移动成功</source>
        <translation>Spostato</translation>
    </message>
    <message>
        <source>无可分析文件</source>
        <translation>Nessun file da analizzare</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation> è in uso o l&apos;accesso è negato; impossibile eliminare</translation>
    </message>
    <message>
        <source>是否删除</source>
        <translation>Eliminare?</translation>
    </message>
    <message>
        <source>权限不足，删除失败</source>
        <translation>Accesso negato; eliminazione non riuscita</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，未能移动：%2</source>
        <translation>%1 file spostati; non spostati: %2</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，%2 个文件未能移动</source>
        <translation>%1 file spostati; impossibile spostare %2 file</translation>
    </message>
</context>
<context>
    <name>AlbumFolderActions</name>
    <message>
        <source>命名为空</source>
        <translation>Il nome è vuoto</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>La cartella esiste già</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>权限不足，重命名失败</source>
        <translation>Accesso negato; ridenominazione non riuscita</translation>
    </message>
    <message>
        <source>相册文件夹不存在，需重新设置</source>
        <translation>La cartella dell&apos;album non esiste; impostala di nuovo</translation>
    </message>
</context>
<context>
    <name>AnalysisListWidget</name>
    <message>
        <source>删除所有</source>
        <translation>Elimina tutto</translation>
    </message>
</context>
<context>
    <name>AnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>Il contorno intelligente precedente è ancora in creazione...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>Impossibile creare il contorno intelligente</translation>
    </message>
</context>
<context>
    <name>AnalysisWidget</name>
    <message>
        <source>无法跳转到录像的这个位置</source>
        <translation>Impossibile raggiungere questo punto della registrazione</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Questo file non può essere analizzato</translation>
    </message>
    <message>
        <source>Vexo调节</source>
        <translation>Regolazione Vexo</translation>
    </message>
    <message>
        <source>是否保存</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>Il file non esiste; salvataggio non riuscito</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>退出投屏</source>
        <translation>Esci da schermo intero</translation>
    </message>
</context>
<context>
    <name>BaseSettingWidget</name>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Unità di distanza</translation>
    </message>
</context>
<context>
    <name>BrowsingPage</name>
    <message>
        <source>连接设备</source>
        <translation>Collega termocamera</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Scaricalo prima</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Questo file non può essere analizzato</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>添加本地文件夹</source>
        <translation>Aggiungi cartella locale</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Mostra pannello</translation>
    </message>
    <message>
        <source>添加到</source>
        <translation>Aggiungi a</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analizza</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Elimina (Canc)</translation>
    </message>
    <message>
        <source>按编辑时间</source>
        <translation>Per ora di modifica</translation>
    </message>
    <message>
        <source>按文件名称</source>
        <translation>Per nome file</translation>
    </message>
    <message>
        <source>按文件大小</source>
        <translation>Per dimensione file</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Nessun dato</translation>
    </message>
</context>
<context>
    <name>CategorySideBar</name>
    <message>
        <source>全部</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Preferiti</translation>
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
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Grafico a linee</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ClearTempToolTipDialog</name>
    <message>
        <source>是否删除全部工具</source>
        <translation>Eliminare gli strumenti?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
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
        <translation>Il nome della tavolozza personalizzata non può essere vuoto</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入自定义色板名称</source>
        <translation>Nome tavolozza</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>ColorPaletteShowWidget</name>
    <message>
        <source>白热</source>
        <translation>Bianco caldo</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Nero caldo</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rosso caldo</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Rosso ferro</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Arcobaleno HC</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Allarme temp. alta</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Allarme temp. bassa</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Allarme intervallo</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Doppio clic per modificare</translation>
    </message>
</context>
<context>
    <name>ColorpaletteBtn</name>
    <message>
        <source>未定义</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>单击编辑色板</source>
        <translation>Clic per modificare la tavolozza</translation>
    </message>
</context>
<context>
    <name>ConnectToFileDialog</name>
    <message>
        <source>关联文件</source>
        <translation>Cartella di acquisizione</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CurAlbumCategoryWidget</name>
    <message>
        <source>全部</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>DateTimeWidget</name>
    <message>
        <source>此刻</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>一</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>二</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>三</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>四</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>五</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>六</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Dom</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>没有可以打开此文件的程序：%1</source>
        <translation>Nessun programma può aprire questo file: %1</translation>
    </message>
</context>
<context>
    <name>DevTypeSelectDialog</name>
    <message>
        <source>选择连接设备</source>
        <translation>Scegli il dispositivo</translation>
    </message>
    <message>
        <source>%1 和 %2 请通过“登录”→“IP登陆”连接</source>
        <translation>Collegare %1 e %2 tramite «Accedi» → «Accesso IP»</translation>
    </message>
</context>
<context>
    <name>DiffMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>测温对比</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>DocSettingWidget</name>
    <message>
        <source>上传Logo</source>
        <translation>Carica logo</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nome azienda</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Redatto da</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Verificato da</translation>
    </message>
    <message>
        <source>报告名称</source>
        <translation>Titolo del rapporto</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Cartella album predefinita</translation>
    </message>
    <message>
        <source>默认FTP路径</source>
        <translation>Cartella FTP predefinita</translation>
    </message>
    <message>
        <source>默认云热像路径</source>
        <translation>Cartella cloud termico predefinita</translation>
    </message>
    <message>
        <source>默认PDF导出路径</source>
        <translation>Cartella esportazione PDF predefinita</translation>
    </message>
    <message>
        <source>默认多图统计配置文件路径</source>
        <translation>Cartella configurazione multi-immagine predefinita</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Seleziona cartella</translation>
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
        <translation>Bianco</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DownDialog</name>
    <message>
        <source>下载</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>正在下载 %1/%2</source>
        <translation>Download %1/%2</translation>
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
        <translation>Media</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Esportato</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Esportazione non riuscita</translation>
    </message>
</context>
<context>
    <name>ExportKtrExcelWorker</name>
    <message>
        <source>时间</source>
        <translation>Ora</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>ExportMimgPdfDialog</name>
    <message>
        <source>PDF编辑</source>
        <translation>Modifica PDF</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>Il file PDF è in uso; esportazione non riuscita</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Esportato</translation>
    </message>
</context>
<context>
    <name>ExportTypeDialog</name>
    <message>
        <source>选择导出类型</source>
        <translation>Scegli il tipo di esportazione</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FileSelectDialog</name>
    <message>
        <source>选择图片文件</source>
        <translation>Seleziona file immagine</translation>
    </message>
    <message>
        <source>选择媒体文件</source>
        <translation>Seleziona file multimediali</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Seleziona immagini</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>已选择:</source>
        <translation>Selezionati:</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Preferiti</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>拍摄关联文件</source>
        <translation>Cartella di acquisizione</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FooterWidget</name>
    <message>
        <source>审核人</source>
        <translation>Verificato da</translation>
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
        <translation>Temp. centro</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. max</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. min</translation>
    </message>
    <message>
        <source>测温中心</source>
        <translation>Punto centrale</translation>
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
        <translation>Elimina</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Esportato</translation>
    </message>
</context>
<context>
    <name>HeaderWidget</name>
    <message>
        <source>报告人</source>
        <translation>Redatto da</translation>
    </message>
</context>
<context>
    <name>HistogramDisplayWidget</name>
    <message>
        <source>直方图</source>
        <translation>Istogramma</translation>
    </message>
</context>
<context>
    <name>IRParamSetting</name>
    <message>
        <source>发射率</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. riflessa</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Umidità relativa</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distanza oggetto</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Temp. atmosferica</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Trasmissione atm.</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Punto di rugiada</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Parametri di misura globali</translation>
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
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrasto</translation>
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
        <translation>Aggiungi pagina vuota</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>选择图片已经加载</source>
        <translation>Le immagini scelte sono già caricate</translation>
    </message>
    <message>
        <source>选择图片格式不支持</source>
        <translation>Il formato immagine scelto non è supportato</translation>
    </message>
</context>
<context>
    <name>Img3DDialog</name>
    <message>
        <source>提示：长按鼠标右键，并移动鼠标可以旋转3D图像  </source>
        <translation>Suggerimento: tieni premuto il tasto destro del mouse e muovi il mouse per ruotare l&apos;immagine 3D  </translation>
    </message>
    <message>
        <source>还原视角</source>
        <translation>Ripristina vista</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
</context>
<context>
    <name>ImgModelWidget</name>
    <message>
        <source>热成像</source>
        <translation>Termico</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Fusione</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Immagine nell&apos;immagine</translation>
    </message>
    <message>
        <source>双通道</source>
        <translation>Doppio canale</translation>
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
        <translation>Miglioramento dettagli</translation>
    </message>
    <message>
        <source>高温差均衡成像</source>
        <translation>Ampia gamma dinamica</translation>
    </message>
</context>
<context>
    <name>InputTextDialog</name>
    <message>
        <source>新建文件夹</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Inserisci:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>IpLoginDialog</name>
    <message>
        <source>IP登陆</source>
        <translation>Accesso IP</translation>
    </message>
    <message>
        <source>请输入ip</source>
        <translation>Inserisci l&apos;indirizzo IP</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Inserisci il nome utente</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>ip不能为空</source>
        <translation>L&apos;indirizzo IP non può essere vuoto</translation>
    </message>
    <message>
        <source>ip地址错误</source>
        <translation>Indirizzo IP non valido</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Il nome utente non può essere vuoto</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Password errata</translation>
    </message>
</context>
<context>
    <name>IrAttrWidget</name>
    <message>
        <source>分析工具显示</source>
        <translation>Mostra strumenti di analisi</translation>
    </message>
    <message>
        <source>色条显示</source>
        <translation>Mostra barra dei colori</translation>
    </message>
    <message>
        <source>高温点显示</source>
        <translation>Mostra punto caldo</translation>
    </message>
    <message>
        <source>低温点显示</source>
        <translation>Mostra punto freddo</translation>
    </message>
    <message>
        <source>中心点显示</source>
        <translation>Mostra punto centrale</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Termico</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Fusione</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Immagine nell&apos;immagine</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>校准可见光</source>
        <translation>Allinea visibile</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Marcatori immagine</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Modalità immagine</translation>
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
        <translation>Isoterma auto</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Isoterma manuale</translation>
    </message>
    <message>
        <source>触控</source>
        <translation>Isoterma al clic</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterma sopra</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterma sotto</translation>
    </message>
    <message>
        <source>区间等温</source>
        <translation>Isoterma intervallo</translation>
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
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>取消标记</source>
        <translation>Rimuovi contrassegno</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Contrassegna</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>请输入账号</source>
        <translation>Inserisci l&apos;account</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>匿名</source>
        <translation>Anonimo</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Accesso al servizio cloud</translation>
    </message>
    <message>
        <source>FTP登陆</source>
        <translation>Accesso FTP</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>退出登陆</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>LoginTypeSelectDialog</name>
    <message>
        <source>选择登陆类型</source>
        <translation>Scegli il tipo di accesso</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Accesso al servizio cloud</translation>
    </message>
    <message>
        <source>IP登陆</source>
        <translation>Accesso IP</translation>
    </message>
</context>
<context>
    <name>LogoAttrWidget</name>
    <message>
        <source>公司名称修改</source>
        <translation>Modifica nome azienda</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Redatto da</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Verificato da</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>请输入公司名称</source>
        <translation>Inserisci il nome dell&apos;azienda</translation>
    </message>
    <message>
        <source>请输入报告人</source>
        <translation>Inserisci il redattore</translation>
    </message>
    <message>
        <source>请输入审核人员</source>
        <translation>Inserisci il verificatore</translation>
    </message>
    <message>
        <source>请输入日期</source>
        <translation>Inserisci la data</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>LOGO修改</source>
        <translation>Modifica logo</translation>
    </message>
</context>
<context>
    <name>MImgPdfGraphicsView</name>
    <message>
        <source>备注</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>MImgPdfLineChartWidget</name>
    <message>
        <source>统计图</source>
        <translation>Grafico</translation>
    </message>
</context>
<context>
    <name>MImgPdfLogoWidget</name>
    <message>
        <source>公司名称：</source>
        <translation>Nome azienda:</translation>
    </message>
    <message>
        <source>报告人：</source>
        <translation>Redatto da:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>审核人:</source>
        <translation>Verificato da:</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nome azienda</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Redatto da</translation>
    </message>
    <message>
        <source>导出日期</source>
        <translation>Data di esportazione</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Verificato da</translation>
    </message>
</context>
<context>
    <name>MImgPdfNoteWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Doppio clic per inserire un titolo</translation>
    </message>
    <message>
        <source>双击输入备注</source>
        <translation>Doppio clic per inserire una nota</translation>
    </message>
</context>
<context>
    <name>MImgPdfToolTableWidget</name>
    <message>
        <source>统计分析数据</source>
        <translation>Dati statistici</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Oggetto</translation>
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
        <translation>Media</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>登陆成功</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>用户名密码有误，登陆失败</source>
        <translation>Nome utente o password errati; accesso non riuscito</translation>
    </message>
    <message>
        <source>登陆失败</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Thermal camera companion</translation>
    </message>
    <message>
        <source>这些文件无法读取，已改名保留，程序已重新建立空白文件：</source>
        <translation>Questi file non possono essere letti. Ognuno è stato conservato con un nuovo nome e il programma ne ha creato uno nuovo, vuoto, al suo posto:</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>File danneggiati</translation>
    </message>
    <message>
        <source>设置无法保存，更改只在本次运行中有效</source>
        <translation>Impossibile salvare le impostazioni; le modifiche valgono solo fino alla chiusura del programma</translation>
    </message>
    <message>
        <source>报告尚未导出，是否不导出直接关闭？</source>
        <translation>Il report non è stato esportato. Chiudere senza esportare?</translation>
    </message>
</context>
<context>
    <name>MarkToolWidget</name>
    <message>
        <source>中心温</source>
        <translation>Temp. centro</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. max</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. min</translation>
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
        <translation>Nome file</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Risoluzione IR</translation>
    </message>
    <message>
        <source>测温范围</source>
        <translation>Campo di temperatura</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Ora di acquisizione</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Ora di modifica</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Posizione file</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Dettagli</translation>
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
        <translation>Campo di temperatura</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>自动量程</source>
        <translation>Campo automatico</translation>
    </message>
</context>
<context>
    <name>MeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>Nessun grafico a linee!</translation>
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
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Rimuovi file</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Mostra pannello</translation>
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
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super risoluzione</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parametri di misura</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Tracciamento mouse</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isoterma</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Esportato</translation>
    </message>
</context>
<context>
    <name>MediaExports</name>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>当前文件正在分析无法保存</source>
        <translation>Il file è in analisi e non può essere salvato</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Spazio insufficiente</translation>
    </message>
    <message>
        <source>相册文件夹不存在</source>
        <translation>La cartella dell&apos;album non esiste</translation>
    </message>
    <message>
        <source>截图成功</source>
        <translation>Screenshot salvato</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>KTR视频无法导出Pdf</source>
        <translation>Un video KTR non può essere esportato in PDF</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Statistiche di temperatura</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
</context>
<context>
    <name>MediaOpenedFiles</name>
    <message>
        <source>%1已经添加</source>
        <translation>%1 è già stato aggiunto</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizzata</translation>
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
        <translation>Numero massimo di strumenti di misura raggiunto</translation>
    </message>
    <message>
        <source>非KTR视频无法打开折线图</source>
        <translation>Solo i video KTR hanno un grafico a linee</translation>
    </message>
</context>
<context>
    <name>MediaToolResults</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>Numero massimo di gruppi di confronto raggiunto</translation>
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
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>Mp4PlayerDialog</name>
    <message>
        <source>视频播放</source>
        <translation>Lettore video</translation>
    </message>
</context>
<context>
    <name>MultiImgStatisticWidget</name>
    <message>
        <source>开始时间</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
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
        <translation>Mostra pannello</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Rimuovi file</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>显示内容</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>图片张数</source>
        <translation>Numero di immagini</translation>
    </message>
    <message>
        <source>首张图片时间</source>
        <translation>Ora della prima immagine</translation>
    </message>
    <message>
        <source>尾张图片时间</source>
        <translation>Ora dell&apos;ultima immagine</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>请输入需要的备注内容</source>
        <translation>Inserisci la nota</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. max</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. min</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Temp. centro</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>配置文件</source>
        <translation>File di configurazione </translation>
    </message>
    <message>
        <source>无法打开指定路径</source>
        <translation>Impossibile aprire il percorso</translation>
    </message>
    <message>
        <source>无分析图片</source>
        <translation>Nessuna immagine da analizzare</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>无分析图片，无法保存</source>
        <translation>Nessuna immagine da analizzare; niente da salvare</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Apertura non riuscita</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Multi-immagine</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>文件占用，请关闭后重新导出</source>
        <translation>Il file è in uso; chiudilo ed esporta di nuovo</translation>
    </message>
    <message>
        <source>开始时间不能大于结束时间</source>
        <translation>L&apos;ora di inizio non può essere successiva all&apos;ora di fine</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Questo file non può essere analizzato</translation>
    </message>
</context>
<context>
    <name>NavWidget</name>
    <message>
        <source>浏览档案</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>实时分析</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>多媒体分析</source>
        <translation>Analisi media</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Multi-immagine</translation>
    </message>
    <message>
        <source>报告编辑</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>NetWorkWidget</name>
    <message>
        <source>登录</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>网络正忙</source>
        <translation>La rete è occupata</translation>
    </message>
    <message>
        <source>此版本不提供云服务登录</source>
        <translation>L&apos;accesso al cloud non è disponibile in questa versione</translation>
    </message>
</context>
<context>
    <name>OtherOptWidget</name>
    <message>
        <source>折线图</source>
        <translation>Grafico a linee</translation>
    </message>
    <message>
        <source>直方图</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>图像调节</source>
        <translation>Regolazione immagine</translation>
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
        <translation>Modello dispositivo</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Risoluzione IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Dimensione immagine</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Ora di acquisizione</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Data del rapporto</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. max</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. min</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Temp. media</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>T. riflessa</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>T. ambiente</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Umidità rel.</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>P. di rugiada</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Trasm. atm.</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>PdfDiffTableWidget</name>
    <message>
        <source>区域对比分析</source>
        <translation>Confronto aree</translation>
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
        <translation>Media</translation>
    </message>
</context>
<context>
    <name>PdfEditWidget</name>
    <message>
        <source>添加Logo</source>
        <translation>Aggiungi logo</translation>
    </message>
    <message>
        <source>添加标题</source>
        <translation>Aggiungi titolo</translation>
    </message>
    <message>
        <source>添加热成像照片</source>
        <translation>Aggiungi immagine termica</translation>
    </message>
    <message>
        <source>添加可见光</source>
        <translation>Aggiungi immagine visibile</translation>
    </message>
    <message>
        <source>添加测温参数</source>
        <translation>Aggiungi parametri di misura</translation>
    </message>
    <message>
        <source>添加测温分析表格</source>
        <translation>Aggiungi tabella misure</translation>
    </message>
    <message>
        <source>添加测温对比表格</source>
        <translation>Aggiungi tabella confronto</translation>
    </message>
    <message>
        <source>添加产品信息</source>
        <translation>Aggiungi info prodotto</translation>
    </message>
    <message>
        <source>添加折线图</source>
        <translation>Aggiungi grafico a linee</translation>
    </message>
    <message>
        <source>添加直方图</source>
        <translation>Aggiungi istogramma</translation>
    </message>
    <message>
        <source>添加表格</source>
        <translation>Aggiungi tabella</translation>
    </message>
    <message>
        <source>添加文本</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Mostra pannello</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Rimuovi file</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Impostazioni pagina</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Questo file non può essere analizzato</translation>
    </message>
</context>
<context>
    <name>PdfGParamTableWidget</name>
    <message>
        <source>全局测温参数</source>
        <translation>Parametri di misura globali</translation>
    </message>
</context>
<context>
    <name>PdfGraphicsView</name>
    <message>
        <source>公司名称</source>
        <translation>Nome azienda</translation>
    </message>
    <message>
        <source>电气设备红外检查分析报告</source>
        <translation>Rapporto di ispezione a infrarossi di impianti elettrici</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Parametri di misura globali</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Informazioni prodotto</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Analisi delle misure per area</translation>
    </message>
    <message>
        <source>对比测温分析</source>
        <translation>Analisi comparativa</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>Smart meter</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Redatto da</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Verificato da</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modello dispositivo</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Risoluzione IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Dimensione immagine</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Ora di acquisizione</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Data del rapporto</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valore</translation>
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
        <translation>Media</translation>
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
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>PdfImageInfoTableWidget</name>
    <message>
        <source>产品信息</source>
        <translation>Informazioni prodotto</translation>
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
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>PdfReportExporter</name>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>Il file PDF è in uso; esportazione non riuscita</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Esportato</translation>
    </message>
    <message>
        <source>Word文件被占用导出失败</source>
        <translation>Il file Word è in uso; esportazione non riuscita</translation>
    </message>
</context>
<context>
    <name>PdfTemplateSelectDialog</name>
    <message>
        <source>报表编辑</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PdfTextWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Doppio clic per inserire un titolo</translation>
    </message>
    <message>
        <source>双击输入文本</source>
        <translation>Doppio clic per inserire il testo</translation>
    </message>
</context>
<context>
    <name>PdfToolTableWidget</name>
    <message>
        <source>区域测温分析</source>
        <translation>Analisi delle misure per area</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>PhotoModelSetting</name>
    <message>
        <source>倒计时</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Foto temporizzata</translation>
    </message>
    <message>
        <source>时间间隔</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>图像总数</source>
        <translation>Immagini totali</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Registrazione temporizzata</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>视频格式</source>
        <translation>Formato video</translation>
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
        <translation>Salva o carica il preset %1</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Carica</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>广角镜头</source>
        <translation>Obiettivo grandangolare</translation>
    </message>
    <message>
        <source>标准镜头</source>
        <translation>Obiettivo standard</translation>
    </message>
    <message>
        <source>中长焦镜头</source>
        <translation>Teleobiettivo medio</translation>
    </message>
    <message>
        <source>长焦镜头</source>
        <translation>Teleobiettivo</translation>
    </message>
    <message>
        <source>高温镜头</source>
        <translation>Obiettivo alta temperatura</translation>
    </message>
    <message>
        <source>微距镜头</source>
        <translation>Obiettivo macro</translation>
    </message>
    <message>
        <source>无镜头</source>
        <translation>Nessun obiettivo</translation>
    </message>
</context>
<context>
    <name>QrCodeImageShow</name>
    <message>
        <source>导出二维码</source>
        <translation>Esporta codice QR</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>相册分类二维码</source>
        <translation>Codici QR delle categorie dell&apos;album</translation>
    </message>
</context>
<context>
    <name>QrCodeSettingWidget</name>
    <message>
        <source>二维码生成</source>
        <translation>Generatore di codici QR</translation>
    </message>
    <message>
        <source>请输入二维码</source>
        <translation>Inserisci il testo del codice QR</translation>
    </message>
    <message>
        <source>生成二维码</source>
        <translation>Genera codice QR</translation>
    </message>
    <message>
        <source>二维码记录</source>
        <translation>Cronologia codici QR</translation>
    </message>
    <message>
        <source>生成pdf</source>
        <translation>Crea PDF</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Esporta codice QR</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Esportato</translation>
    </message>
</context>
<context>
    <name>QrcodeRecordWidget</name>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Esporta codice QR</translation>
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
        <translation>Nota</translation>
    </message>
    <message>
        <source>请输入需要的备注内容</source>
        <translation>Inserisci la nota</translation>
    </message>
</context>
<context>
    <name>RtAnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>Il contorno intelligente precedente è ancora in creazione...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>Impossibile creare il contorno intelligente</translation>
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
        <translation>Collega termocamera</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Congela</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Mostra pannello</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super risoluzione</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parametri di misura</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Tracciamento mouse</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isoterma</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Otturatore</translation>
    </message>
    <message>
        <source>退出投屏模式</source>
        <translation>Interrompi mirroring dello schermo</translation>
    </message>
    <message>
        <source>进入投屏模式</source>
        <translation>Avvia mirroring dello schermo</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Foto temporizzata</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Registrazione temporizzata</translation>
    </message>
    <message>
        <source>退出电动调焦</source>
        <translation>Disattiva messa a fuoco motorizzata</translation>
    </message>
    <message>
        <source>开启电动调焦</source>
        <translation>Attiva messa a fuoco motorizzata</translation>
    </message>
    <message>
        <source>请确认设备处于主界面亮屏状态</source>
        <translation>Assicurati che la termocamera mostri la schermata principale con il display acceso</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Connettiti all&apos;hotspot della termocamera %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>连接成功，请将设备返回主界面</source>
        <translation>Connesso; riporta la termocamera alla schermata principale</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Disconnettersi da </translation>
    </message>
    <message>
        <source>与%1的连接已断开</source>
        <translation>La connessione a %1 è stata persa</translation>
    </message>
    <message>
        <source>无法获取测温参数文件</source>
        <translation>Impossibile scaricare i file dei parametri di temperatura</translation>
    </message>
</context>
<context>
    <name>RtCapturePanel</name>
    <message>
        <source>相册文件夹不存在</source>
        <translation>La cartella dell&apos;album non esiste</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>拍照成功</source>
        <translation>Foto salvata</translation>
    </message>
    <message>
        <source>是否保存图片</source>
        <translation>Salvare l&apos;immagine?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Spazio insufficiente</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Registrazione non riuscita</translation>
    </message>
    <message>
        <source>录像成功</source>
        <translation>Registrazione salvata</translation>
    </message>
    <message>
        <source>录制时间不足，录像失败</source>
        <translation>Registrazione troppo breve; registrazione non riuscita</translation>
    </message>
    <message>
        <source>正在拍照或录制, 无法修改相册关联</source>
        <translation>Foto o registrazione in corso; impossibile cambiare la cartella di acquisizione</translation>
    </message>
    <message>
        <source>拍照失败：%1</source>
        <translation>Foto non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>RtMeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>Nessun grafico a linee!</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Statistiche di temperatura</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>文件占用，请重新导出</source>
        <translation>Il file è in uso; esporta di nuovo</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Esportato</translation>
    </message>
</context>
<context>
    <name>RtPictureCheck</name>
    <message>
        <source>无法识别相机的画面尺寸</source>
        <translation>Le dimensioni dell&apos;immagine della termocamera non sono riconosciute</translation>
    </message>
    <message>
        <source>相机的画面尺寸已改变，请重新连接</source>
        <translation>Le dimensioni dell&apos;immagine della termocamera sono cambiate; ricollegarsi</translation>
    </message>
    <message>
        <source>相机的画面与传感器尺寸不符</source>
        <translation>L&apos;immagine della termocamera non corrisponde alle dimensioni del sensore</translation>
    </message>
    <message>
        <source>缺少温度参数文件：%1</source>
        <translation>File dei parametri di temperatura mancanti: %1</translation>
    </message>
    <message>
        <source>缺少温度参数文件</source>
        <translation>File dei parametri di temperatura mancanti</translation>
    </message>
    <message>
        <source>未收到相机的温度标定数据</source>
        <translation>Nessuna calibrazione della temperatura ricevuta dalla termocamera</translation>
    </message>
    <message>
        <source>未收到相机的图像数据</source>
        <translation>Nessun dato immagine ricevuto dalla termocamera</translation>
    </message>
    <message>
        <source>未收到相机的预览图像</source>
        <translation>Nessuna immagine di anteprima ricevuta dalla termocamera</translation>
    </message>
    <message>
        <source>未收到相机的温度数据</source>
        <translation>Nessun dato di temperatura ricevuto dalla termocamera</translation>
    </message>
</context>
<context>
    <name>RtToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Oggetti</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>RtToolListPanel</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>Numero massimo di gruppi di confronto raggiunto</translation>
    </message>
    <message>
        <source>测温分析数量已达上限</source>
        <translation>Numero massimo di strumenti di misura raggiunto</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>拍摄模式</source>
        <translation>Modalità di acquisizione</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Marcatori immagine</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Elaborazione immagine</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>设备设置</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>二维码生成</source>
        <translation>Generatore di codici QR</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>查看说明书</source>
        <translation>Apri il manuale</translation>
    </message>
    <message>
        <source>版本:</source>
        <translation>Versione:</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>设备红外检查分析报告</source>
        <translation>Rapporto di ispezione a infrarossi</translation>
    </message>
</context>
<context>
    <name>TableAttrWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. riflessa</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Umidità relativa</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distanza oggetto</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Punto di rugiada</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Trasmissione atm.</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modello dispositivo</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Risoluzione IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Dimensione immagine</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Ora di acquisizione</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Data del rapporto</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. max</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. min</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Temp. media</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Parametri di misura globali</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Informazioni prodotto</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Analisi delle misure per area</translation>
    </message>
    <message>
        <source>区域对比分析</source>
        <translation>Confronto aree</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>中心对齐</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>插入行</source>
        <translation>Inserisci riga</translation>
    </message>
    <message>
        <source>插入列</source>
        <translation>Inserisci colonna</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Elimina riga</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Elimina colonna</translation>
    </message>
</context>
<context>
    <name>TaggingSettingWidget</name>
    <message>
        <source>日期时间</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>色条</source>
        <translation>Barra dei colori</translation>
    </message>
</context>
<context>
    <name>TempToolIRParamSetting</name>
    <message>
        <source>测温参数</source>
        <translation>Parametri di misura</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissività</translation>
    </message>
</context>
<context>
    <name>TemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Allarme temperatura</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Allarme temp. bassa</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Allarme temp. alta</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Intervallo</translation>
    </message>
</context>
<context>
    <name>TemperatureMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>测温分析</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>TemperatureToolOptWidget</name>
    <message>
        <source>点测温</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>线测温</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>矩形测温</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>圆形测温</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>智能描边</source>
        <translation>Contorno intelligente</translation>
    </message>
    <message>
        <source>屏蔽</source>
        <translation>Area di esclusione</translation>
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
        <translation>Confronta</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Elimina (Canc)</translation>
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
        <translation>Visualizza</translation>
    </message>
</context>
<context>
    <name>ToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Oggetti</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>ToolOperations</name>
    <message>
        <source>屏蔽框数量已到上限</source>
        <translation>Numero massimo di aree di esclusione raggiunto</translation>
    </message>
    <message>
        <source>至少添加两个测温分析，否则无法对比</source>
        <translation>Aggiungi almeno due strumenti di misura per confrontare</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>无测温分析无法保存预设</source>
        <translation>Nessuno strumento di misura; impossibile salvare il preset</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
</context>
<context>
    <name>ToolTemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Allarme temperatura</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Allarme temp. bassa</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Allarme temp. alta</translation>
    </message>
</context>
<context>
    <name>TransformOptWidget</name>
    <message>
        <source>水平翻转</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Ripristina</translation>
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
        <translation>Sì</translation>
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
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>VexoAdjustDialog</name>
    <message>
        <source>Vexo调节</source>
        <translation>Regolazione Vexo</translation>
    </message>
    <message>
        <source>自动校准</source>
        <translation>Allineamento auto</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>VideoRecordWidget</name>
    <message>
        <source>还有%1s开始录像</source>
        <translation>La registrazione inizia tra %1 s</translation>
    </message>
</context>
<context>
    <name>VoicePlayer</name>
    <message>
        <source>播放</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>VoiceRecorderWidget</name>
    <message>
        <source>录音文件已经存在，删除后录制</source>
        <translation>Esiste già una nota vocale; eliminala prima di registrare</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Nessun dispositivo di registrazione</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>File in uso</translation>
    </message>
    <message>
        <source>录音失败</source>
        <translation>Registrazione audio non riuscita</translation>
    </message>
    <message>
        <source>备注音频</source>
        <translation>Nota vocale</translation>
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
