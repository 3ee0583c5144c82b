<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AddAnalysisObjBtn</name>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>添加到</source>
        <translation>Añadir a</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>移动到</source>
        <translation>Mover a</translation>
    </message>
</context>
<context>
    <name>AlbumDetailPanel</name>
    <message>
        <source>详细信息</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parámetros de medición</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. reflejada</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distancia al objeto</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Punto de rocío</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Temp. atmosférica</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Transmisión atm.</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Temp. centro</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. máx.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. mín.</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Resolución IR</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Hora de captura</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Hora de edición</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>相册</source>
        <translation>Álbum</translation>
    </message>
</context>
<context>
    <name>AlbumDeviceController</name>
    <message>
        <source>连接成功</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Desconectar de </translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Conectar cámara</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>下载成功，并保存到本地相册</source>
        <translation>Descargado y guardado en el álbum local</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>下载失败%1</source>
        <translation>Error de descarga (código %1)</translation>
    </message>
    <message>
        <source>下载已取消</source>
        <translation>Descarga cancelada</translation>
    </message>
</context>
<context>
    <name>AlbumDeviceLink</name>
    <message>
        <source>请打开%1的数据共享开关和开启FTP服务</source>
        <translation>Active el uso compartido de datos y el servicio FTP de la cámara %1</translation>
    </message>
    <message>
        <source>请连接%1的热点和开启FTP服务</source>
        <translation>Conéctese al punto de acceso de la cámara %1 y active su servicio FTP</translation>
    </message>
    <message>
        <source>请设置%1的USB模式</source>
        <translation>Configure el modo USB de la cámara %1</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Conéctese al punto de acceso de la cámara %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>请开启%1的FTP服务</source>
        <translation>Active el servicio FTP de la cámara %1</translation>
    </message>
    <message>
        <source>连接成功</source>
        <translation>Conectado</translation>
    </message>
</context>
<context>
    <name>AlbumFileActions</name>
    <message>
        <source>添加成功</source>
        <translation>Añadido</translation>
    </message>
    <message>
        <source>空间不足，移动文件需要 %1 MB</source>
        <translation>Espacio insuficiente; mover los archivos requiere %1 MB</translation>
    </message>
    <message>
        <source>移动成功</source>
        <translation>Movido</translation>
    </message>
    <message>
        <source>无可分析文件</source>
        <translation>Ningún archivo para analizar</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation> está en uso o se denegó el acceso; no se puede eliminar</translation>
    </message>
    <message>
        <source>是否删除</source>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>权限不足，删除失败</source>
        <translation>Acceso denegado; no se pudo eliminar</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，未能移动：%2</source>
        <translation>%1 archivos movidos; no movidos: %2</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，%2 个文件未能移动</source>
        <translation>%1 archivos movidos; %2 archivos no se pudieron mover</translation>
    </message>
</context>
<context>
    <name>AlbumFolderActions</name>
    <message>
        <source>命名为空</source>
        <translation>El nombre está vacío</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>La carpeta ya existe</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>权限不足，重命名失败</source>
        <translation>Acceso denegado; no se pudo cambiar el nombre</translation>
    </message>
    <message>
        <source>相册文件夹不存在，需重新设置</source>
        <translation>La carpeta del álbum no existe; vuelva a configurarla</translation>
    </message>
</context>
<context>
    <name>AnalysisListWidget</name>
    <message>
        <source>删除所有</source>
        <translation>Eliminar todo</translation>
    </message>
</context>
<context>
    <name>AnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>El contorno inteligente anterior aún se está creando...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>No se pudo crear el contorno inteligente</translation>
    </message>
</context>
<context>
    <name>AnalysisWidget</name>
    <message>
        <source>无法跳转到录像的这个位置</source>
        <translation>No se puede ir a este punto de la grabación</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Este archivo no se puede analizar</translation>
    </message>
    <message>
        <source>Vexo调节</source>
        <translation>Ajuste Vexo</translation>
    </message>
    <message>
        <source>是否保存</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>El archivo no existe; error al guardar</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>退出投屏</source>
        <translation>Salir de pantalla completa</translation>
    </message>
</context>
<context>
    <name>BaseSettingWidget</name>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Unidad de distancia</translation>
    </message>
</context>
<context>
    <name>BrowsingPage</name>
    <message>
        <source>连接设备</source>
        <translation>Conectar cámara</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Descárguelo primero</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Este archivo no se puede analizar</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>添加本地文件夹</source>
        <translation>Añadir carpeta local</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Mostrar panel</translation>
    </message>
    <message>
        <source>添加到</source>
        <translation>Añadir a</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Eliminar (Supr)</translation>
    </message>
    <message>
        <source>按编辑时间</source>
        <translation>Por hora de edición</translation>
    </message>
    <message>
        <source>按文件名称</source>
        <translation>Por nombre de archivo</translation>
    </message>
    <message>
        <source>按文件大小</source>
        <translation>Por tamaño de archivo</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Sin datos</translation>
    </message>
</context>
<context>
    <name>CategorySideBar</name>
    <message>
        <source>全部</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favoritos</translation>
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
        <translation>Histograma</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Gráfico de líneas</translation>
    </message>
</context>
<context>
    <name>ChoiceDialogBase</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ClearTempToolTipDialog</name>
    <message>
        <source>是否删除全部工具</source>
        <translation>¿Eliminar herramientas?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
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
        <translation>El nombre de la paleta personalizada no puede estar vacío</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>请输入自定义色板名称</source>
        <translation>Nombre de la paleta</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>ColorPaletteShowWidget</name>
    <message>
        <source>白热</source>
        <translation>Blanco caliente</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Negro caliente</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rojo caliente</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Rojo hierro</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Arcoíris HC</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarma temp. alta</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarma temp. baja</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Alarma de intervalo</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Doble clic para editar</translation>
    </message>
</context>
<context>
    <name>ColorpaletteBtn</name>
    <message>
        <source>未定义</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>单击编辑色板</source>
        <translation>Clic para editar la paleta</translation>
    </message>
</context>
<context>
    <name>ConnectToFileDialog</name>
    <message>
        <source>关联文件</source>
        <translation>Carpeta de captura</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Todo</translation>
    </message>
</context>
<context>
    <name>CurAlbumCategoryWidget</name>
    <message>
        <source>全部</source>
        <translation>Todo</translation>
    </message>
</context>
<context>
    <name>DateTimeWidget</name>
    <message>
        <source>此刻</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>一</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>二</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>三</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>四</source>
        <translation>Ju</translation>
    </message>
    <message>
        <source>五</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>六</source>
        <translation>Sá</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Do</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>没有可以打开此文件的程序：%1</source>
        <translation>Ningún programa puede abrir este archivo: %1</translation>
    </message>
</context>
<context>
    <name>DevTypeSelectDialog</name>
    <message>
        <source>选择连接设备</source>
        <translation>Elegir el dispositivo</translation>
    </message>
    <message>
        <source>%1 和 %2 请通过“登录”→“IP登陆”连接</source>
        <translation>Conecte %1 y %2 mediante «Iniciar sesión» → «Inicio de sesión IP»</translation>
    </message>
</context>
<context>
    <name>DiffMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>测温对比</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>DocSettingWidget</name>
    <message>
        <source>上传Logo</source>
        <translation>Subir logo</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Elaborado por</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Revisado por</translation>
    </message>
    <message>
        <source>报告名称</source>
        <translation>Título del informe</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Carpeta de álbum predeterminada</translation>
    </message>
    <message>
        <source>默认FTP路径</source>
        <translation>Carpeta FTP predeterminada</translation>
    </message>
    <message>
        <source>默认云热像路径</source>
        <translation>Carpeta de nube térmica predeterminada</translation>
    </message>
    <message>
        <source>默认PDF导出路径</source>
        <translation>Carpeta de exportación PDF predeterminada</translation>
    </message>
    <message>
        <source>默认多图统计配置文件路径</source>
        <translation>Carpeta de configuración multiimagen predeterminada</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Seleccionar carpeta</translation>
    </message>
</context>
<context>
    <name>DoodleOptWidget</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DownDialog</name>
    <message>
        <source>下载</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>正在下载 %1/%2</source>
        <translation>Descargando %1/%2</translation>
    </message>
</context>
<context>
    <name>DynamicHoverWidget</name>
    <message>
        <source>最大值</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mín</translation>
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
        <translation>Exportar</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportado</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Error al exportar</translation>
    </message>
</context>
<context>
    <name>ExportKtrExcelWorker</name>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>ExportMimgPdfDialog</name>
    <message>
        <source>PDF编辑</source>
        <translation>Edición de PDF</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>El archivo PDF está en uso; error al exportar</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportado</translation>
    </message>
</context>
<context>
    <name>ExportTypeDialog</name>
    <message>
        <source>选择导出类型</source>
        <translation>Elegir el tipo de exportación</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FileSelectDialog</name>
    <message>
        <source>选择图片文件</source>
        <translation>Seleccionar archivos de imagen</translation>
    </message>
    <message>
        <source>选择媒体文件</source>
        <translation>Seleccionar archivos multimedia</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Seleccionar imágenes</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>已选择:</source>
        <translation>Seleccionados:</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>拍摄关联文件</source>
        <translation>Carpeta de captura</translation>
    </message>
</context>
<context>
    <name>FolderChoiceDialog</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FooterWidget</name>
    <message>
        <source>审核人</source>
        <translation>Revisado por</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Fecha</translation>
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
        <translation>Temp. máx.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. mín.</translation>
    </message>
    <message>
        <source>测温中心</source>
        <translation>Punto central</translation>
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
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportado</translation>
    </message>
</context>
<context>
    <name>HeaderWidget</name>
    <message>
        <source>报告人</source>
        <translation>Elaborado por</translation>
    </message>
</context>
<context>
    <name>HistogramDisplayWidget</name>
    <message>
        <source>直方图</source>
        <translation>Histograma</translation>
    </message>
</context>
<context>
    <name>IRParamSetting</name>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. reflejada</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distancia al objeto</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Temp. atmosférica</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Transmisión atm.</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Punto de rocío</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Parámetros globales</translation>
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
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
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
        <translation>Añadir página en blanco</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>选择图片已经加载</source>
        <translation>Las imágenes elegidas ya están cargadas</translation>
    </message>
    <message>
        <source>选择图片格式不支持</source>
        <translation>El formato de imagen elegido no es compatible</translation>
    </message>
</context>
<context>
    <name>Img3DDialog</name>
    <message>
        <source>提示：长按鼠标右键，并移动鼠标可以旋转3D图像  </source>
        <translation>Consejo: mantenga pulsado el botón derecho del ratón y mueva el ratón para girar la imagen 3D  </translation>
    </message>
    <message>
        <source>还原视角</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
</context>
<context>
    <name>ImgModelWidget</name>
    <message>
        <source>热成像</source>
        <translation>Térmica</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Fusión</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>双通道</source>
        <translation>Doble canal</translation>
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
        <translation>Realce de detalles</translation>
    </message>
    <message>
        <source>高温差均衡成像</source>
        <translation>Amplio rango dinámico</translation>
    </message>
</context>
<context>
    <name>InputTextDialog</name>
    <message>
        <source>新建文件夹</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Introduzca:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>IpLoginDialog</name>
    <message>
        <source>IP登陆</source>
        <translation>Inicio de sesión IP</translation>
    </message>
    <message>
        <source>请输入ip</source>
        <translation>Introduzca la dirección IP</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Introduzca el nombre de usuario</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>ip不能为空</source>
        <translation>La dirección IP no puede estar vacía</translation>
    </message>
    <message>
        <source>ip地址错误</source>
        <translation>Dirección IP no válida</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>El nombre de usuario no puede estar vacío</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Contraseña incorrecta</translation>
    </message>
</context>
<context>
    <name>IrAttrWidget</name>
    <message>
        <source>分析工具显示</source>
        <translation>Mostrar herramientas de análisis</translation>
    </message>
    <message>
        <source>色条显示</source>
        <translation>Mostrar barra de colores</translation>
    </message>
    <message>
        <source>高温点显示</source>
        <translation>Mostrar punto caliente</translation>
    </message>
    <message>
        <source>低温点显示</source>
        <translation>Mostrar punto frío</translation>
    </message>
    <message>
        <source>中心点显示</source>
        <translation>Mostrar punto central</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Térmica</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Fusión</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>校准可见光</source>
        <translation>Alinear visible</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Marcas de imagen</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Modo de imagen</translation>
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
        <translation>Isoterma automática</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Isoterma manual</translation>
    </message>
    <message>
        <source>触控</source>
        <translation>Isoterma por clic</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterma por encima</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterma por debajo</translation>
    </message>
    <message>
        <source>区间等温</source>
        <translation>Isoterma de intervalo</translation>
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
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>取消标记</source>
        <translation>Quitar marca</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Marcar</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>请输入账号</source>
        <translation>Introduzca la cuenta</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>匿名</source>
        <translation>Anónimo</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Inicio de sesión en la nube</translation>
    </message>
    <message>
        <source>FTP登陆</source>
        <translation>Inicio de sesión FTP</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>退出登陆</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>LoginTypeSelectDialog</name>
    <message>
        <source>选择登陆类型</source>
        <translation>Elegir el tipo de inicio de sesión</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Inicio de sesión en la nube</translation>
    </message>
    <message>
        <source>IP登陆</source>
        <translation>Inicio de sesión IP</translation>
    </message>
</context>
<context>
    <name>LogoAttrWidget</name>
    <message>
        <source>公司名称修改</source>
        <translation>Cambiar nombre de la empresa</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Elaborado por</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Revisado por</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>请输入公司名称</source>
        <translation>Introduzca el nombre de la empresa</translation>
    </message>
    <message>
        <source>请输入报告人</source>
        <translation>Introduzca el autor</translation>
    </message>
    <message>
        <source>请输入审核人员</source>
        <translation>Introduzca el revisor</translation>
    </message>
    <message>
        <source>请输入日期</source>
        <translation>Introduzca la fecha</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>LOGO修改</source>
        <translation>Cambiar logotipo</translation>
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
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>MImgPdfLogoWidget</name>
    <message>
        <source>公司名称：</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>报告人：</source>
        <translation>Elaborado por:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>审核人:</source>
        <translation>Revisado por:</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Elaborado por</translation>
    </message>
    <message>
        <source>导出日期</source>
        <translation>Fecha de exportación</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Revisado por</translation>
    </message>
</context>
<context>
    <name>MImgPdfNoteWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Doble clic para introducir un título</translation>
    </message>
    <message>
        <source>双击输入备注</source>
        <translation>Doble clic para introducir una nota</translation>
    </message>
</context>
<context>
    <name>MImgPdfToolTableWidget</name>
    <message>
        <source>统计分析数据</source>
        <translation>Datos estadísticos</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mín</translation>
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
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>用户名密码有误，登陆失败</source>
        <translation>Usuario o contraseña incorrectos; no se pudo iniciar sesión</translation>
    </message>
    <message>
        <source>登陆失败</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Thermal camera companion</translation>
    </message>
    <message>
        <source>这些文件无法读取，已改名保留，程序已重新建立空白文件：</source>
        <translation>Estos archivos no se pudieron leer. Cada uno se ha guardado con un nombre nuevo y el programa ha creado uno nuevo, vacío, en su lugar:</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>Archivos dañados</translation>
    </message>
    <message>
        <source>设置无法保存，更改只在本次运行中有效</source>
        <translation>No se pueden guardar los ajustes; los cambios solo duran hasta cerrar el programa</translation>
    </message>
    <message>
        <source>报告尚未导出，是否不导出直接关闭？</source>
        <translation>El informe no se ha exportado. ¿Cerrar sin exportar?</translation>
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
        <translation>Temp. máx.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. mín.</translation>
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
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Resolución IR</translation>
    </message>
    <message>
        <source>测温范围</source>
        <translation>Rango de temperatura</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Hora de captura</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Hora de edición</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Detalles</translation>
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
        <translation>Rango de temperatura</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>自动量程</source>
        <translation>Rango automático</translation>
    </message>
</context>
<context>
    <name>MeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>¡Sin gráfico de líneas!</translation>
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
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Quitar archivos</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Mostrar panel</translation>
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
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superresolución</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parámetros de medición</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Seguimiento del ratón</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isoterma</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportado</translation>
    </message>
</context>
<context>
    <name>MediaExports</name>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>当前文件正在分析无法保存</source>
        <translation>El archivo se está analizando y no se puede guardar</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Espacio insuficiente</translation>
    </message>
    <message>
        <source>相册文件夹不存在</source>
        <translation>La carpeta del álbum no existe</translation>
    </message>
    <message>
        <source>截图成功</source>
        <translation>Captura de pantalla guardada</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>KTR视频无法导出Pdf</source>
        <translation>Un vídeo KTR no se puede exportar a PDF</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Estadísticas de temperatura</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
</context>
<context>
    <name>MediaOpenedFiles</name>
    <message>
        <source>%1已经添加</source>
        <translation>%1 ya se ha añadido</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>相册</source>
        <translation>Álbum</translation>
    </message>
</context>
<context>
    <name>MediaToolBar</name>
    <message>
        <source>测温分析数量已达上限</source>
        <translation>Se alcanzó el número máximo de herramientas de medición</translation>
    </message>
    <message>
        <source>非KTR视频无法打开折线图</source>
        <translation>Solo los vídeos KTR tienen gráfico de líneas</translation>
    </message>
</context>
<context>
    <name>MediaToolResults</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>Se alcanzó el número máximo de grupos de comparación</translation>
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
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>Mp4PlayerDialog</name>
    <message>
        <source>视频播放</source>
        <translation>Reproductor de vídeo</translation>
    </message>
</context>
<context>
    <name>MultiImgStatisticWidget</name>
    <message>
        <source>开始时间</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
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
        <translation>Mostrar panel</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Quitar archivos</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>显示内容</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>图片张数</source>
        <translation>Número de imágenes</translation>
    </message>
    <message>
        <source>首张图片时间</source>
        <translation>Hora de la primera imagen</translation>
    </message>
    <message>
        <source>尾张图片时间</source>
        <translation>Hora de la última imagen</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>请输入需要的备注内容</source>
        <translation>Introduzca la nota</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. máx.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. mín.</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Temp. centro</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>配置文件</source>
        <translation>Archivo de configuración </translation>
    </message>
    <message>
        <source>无法打开指定路径</source>
        <translation>No se puede abrir la ruta</translation>
    </message>
    <message>
        <source>无分析图片</source>
        <translation>No hay imágenes para analizar</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>无分析图片，无法保存</source>
        <translation>No hay imágenes para analizar; nada que guardar</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Error al abrir</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Multiimagen</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>文件占用，请关闭后重新导出</source>
        <translation>El archivo está en uso; ciérrelo y vuelva a exportar</translation>
    </message>
    <message>
        <source>开始时间不能大于结束时间</source>
        <translation>La hora de inicio no puede ser posterior a la hora de fin</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Este archivo no se puede analizar</translation>
    </message>
</context>
<context>
    <name>NavWidget</name>
    <message>
        <source>浏览档案</source>
        <translation>Explorar</translation>
    </message>
    <message>
        <source>实时分析</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>多媒体分析</source>
        <translation>Análisis multimedia</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Multiimagen</translation>
    </message>
    <message>
        <source>报告编辑</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>NetWorkWidget</name>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>网络正忙</source>
        <translation>La red está ocupada</translation>
    </message>
    <message>
        <source>此版本不提供云服务登录</source>
        <translation>El inicio de sesión en la nube no está disponible en esta versión</translation>
    </message>
</context>
<context>
    <name>OtherOptWidget</name>
    <message>
        <source>折线图</source>
        <translation>Gráfico de líneas</translation>
    </message>
    <message>
        <source>直方图</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>图像调节</source>
        <translation>Ajuste de imagen</translation>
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
        <translation>Modelo del dispositivo</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Resolución IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Hora de captura</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Fecha del informe</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. máx.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. mín.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Temp. media</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>T. reflejada</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>T. ambiente</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Humedad rel.</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Pto. de rocío</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Transm. atm.</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>PdfDiffTableWidget</name>
    <message>
        <source>区域对比分析</source>
        <translation>Comparación de áreas</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mín</translation>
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
        <translation>Añadir logotipo</translation>
    </message>
    <message>
        <source>添加标题</source>
        <translation>Añadir título</translation>
    </message>
    <message>
        <source>添加热成像照片</source>
        <translation>Añadir imagen térmica</translation>
    </message>
    <message>
        <source>添加可见光</source>
        <translation>Añadir imagen visible</translation>
    </message>
    <message>
        <source>添加测温参数</source>
        <translation>Añadir parámetros de medición</translation>
    </message>
    <message>
        <source>添加测温分析表格</source>
        <translation>Añadir tabla de mediciones</translation>
    </message>
    <message>
        <source>添加测温对比表格</source>
        <translation>Añadir tabla de comparación</translation>
    </message>
    <message>
        <source>添加产品信息</source>
        <translation>Añadir info del producto</translation>
    </message>
    <message>
        <source>添加折线图</source>
        <translation>Añadir gráfico de líneas</translation>
    </message>
    <message>
        <source>添加直方图</source>
        <translation>Añadir histograma</translation>
    </message>
    <message>
        <source>添加表格</source>
        <translation>Añadir tabla</translation>
    </message>
    <message>
        <source>添加文本</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Mostrar panel</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Quitar archivos</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Este archivo no se puede analizar</translation>
    </message>
</context>
<context>
    <name>PdfGParamTableWidget</name>
    <message>
        <source>全局测温参数</source>
        <translation>Parámetros de medición globales</translation>
    </message>
</context>
<context>
    <name>PdfGraphicsView</name>
    <message>
        <source>公司名称</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>电气设备红外检查分析报告</source>
        <translation>Informe de inspección infrarroja de equipos eléctricos</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Parámetros de medición globales</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Información del producto</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Análisis de mediciones por área</translation>
    </message>
    <message>
        <source>对比测温分析</source>
        <translation>Análisis comparativo</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>Smart meter</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Elaborado por</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Revisado por</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modelo del dispositivo</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Resolución IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Hora de captura</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Fecha del informe</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mín</translation>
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
        <translation>Información del producto</translation>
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
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>PdfReportExporter</name>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>El archivo PDF está en uso; error al exportar</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportado</translation>
    </message>
    <message>
        <source>Word文件被占用导出失败</source>
        <translation>El archivo Word está en uso; error al exportar</translation>
    </message>
</context>
<context>
    <name>PdfTemplateSelectDialog</name>
    <message>
        <source>报表编辑</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PdfTextWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Doble clic para introducir un título</translation>
    </message>
    <message>
        <source>双击输入文本</source>
        <translation>Doble clic para introducir texto</translation>
    </message>
</context>
<context>
    <name>PdfToolTableWidget</name>
    <message>
        <source>区域测温分析</source>
        <translation>Análisis de mediciones por área</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>PhotoModelSetting</name>
    <message>
        <source>倒计时</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Foto temporizada</translation>
    </message>
    <message>
        <source>时间间隔</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>图像总数</source>
        <translation>Total de imágenes</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Grabación temporizada</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>视频格式</source>
        <translation>Formato de vídeo</translation>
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
        <translation>Guardar o cargar el preajuste %1</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Cargar</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>广角镜头</source>
        <translation>Lente gran angular</translation>
    </message>
    <message>
        <source>标准镜头</source>
        <translation>Lente estándar</translation>
    </message>
    <message>
        <source>中长焦镜头</source>
        <translation>Teleobjetivo medio</translation>
    </message>
    <message>
        <source>长焦镜头</source>
        <translation>Teleobjetivo</translation>
    </message>
    <message>
        <source>高温镜头</source>
        <translation>Lente de alta temperatura</translation>
    </message>
    <message>
        <source>微距镜头</source>
        <translation>Lente macro</translation>
    </message>
    <message>
        <source>无镜头</source>
        <translation>Sin lente</translation>
    </message>
</context>
<context>
    <name>QrCodeImageShow</name>
    <message>
        <source>导出二维码</source>
        <translation>Exportar código QR</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>相册分类二维码</source>
        <translation>Códigos QR de las categorías del álbum</translation>
    </message>
</context>
<context>
    <name>QrCodeSettingWidget</name>
    <message>
        <source>二维码生成</source>
        <translation>Generador de códigos QR</translation>
    </message>
    <message>
        <source>请输入二维码</source>
        <translation>Introduzca el texto del código QR</translation>
    </message>
    <message>
        <source>生成二维码</source>
        <translation>Generar código QR</translation>
    </message>
    <message>
        <source>二维码记录</source>
        <translation>Historial de códigos QR</translation>
    </message>
    <message>
        <source>生成pdf</source>
        <translation>Crear PDF</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Exportar código QR</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportado</translation>
    </message>
</context>
<context>
    <name>QrcodeRecordWidget</name>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Exportar código QR</translation>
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
        <translation>Introduzca la nota</translation>
    </message>
</context>
<context>
    <name>RtAnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>El contorno inteligente anterior aún se está creando...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>No se pudo crear el contorno inteligente</translation>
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
        <translation>Conectar cámara</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Mostrar panel</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superresolución</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parámetros de medición</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Seguimiento del ratón</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isoterma</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>退出投屏模式</source>
        <translation>Detener duplicación de pantalla</translation>
    </message>
    <message>
        <source>进入投屏模式</source>
        <translation>Iniciar duplicación de pantalla</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Foto temporizada</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Grabación temporizada</translation>
    </message>
    <message>
        <source>退出电动调焦</source>
        <translation>Detener enfoque motorizado</translation>
    </message>
    <message>
        <source>开启电动调焦</source>
        <translation>Iniciar enfoque motorizado</translation>
    </message>
    <message>
        <source>请确认设备处于主界面亮屏状态</source>
        <translation>Compruebe que la cámara muestra su pantalla principal con la pantalla encendida</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Conéctese al punto de acceso de la cámara %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>连接成功，请将设备返回主界面</source>
        <translation>Conectado; vuelva a la pantalla principal de la cámara</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Desconectar de </translation>
    </message>
    <message>
        <source>与%1的连接已断开</source>
        <translation>Se perdió la conexión con %1</translation>
    </message>
    <message>
        <source>无法获取测温参数文件</source>
        <translation>No se pudieron obtener los archivos de parámetros de temperatura</translation>
    </message>
</context>
<context>
    <name>RtCapturePanel</name>
    <message>
        <source>相册文件夹不存在</source>
        <translation>La carpeta del álbum no existe</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>拍照成功</source>
        <translation>Foto guardada</translation>
    </message>
    <message>
        <source>是否保存图片</source>
        <translation>¿Guardar la imagen?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Espacio insuficiente</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Error de grabación</translation>
    </message>
    <message>
        <source>录像成功</source>
        <translation>Grabación guardada</translation>
    </message>
    <message>
        <source>录制时间不足，录像失败</source>
        <translation>La grabación es demasiado corta; error de grabación</translation>
    </message>
    <message>
        <source>正在拍照或录制, 无法修改相册关联</source>
        <translation>Hay una foto o grabación en curso; no se puede cambiar la carpeta de captura</translation>
    </message>
    <message>
        <source>拍照失败：%1</source>
        <translation>Error en la foto: %1</translation>
    </message>
</context>
<context>
    <name>RtMeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>¡Sin gráfico de líneas!</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Estadísticas de temperatura</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>文件占用，请重新导出</source>
        <translation>El archivo está en uso; vuelva a exportar</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportado</translation>
    </message>
</context>
<context>
    <name>RtPictureCheck</name>
    <message>
        <source>无法识别相机的画面尺寸</source>
        <translation>No se reconoce el tamaño de imagen de la cámara</translation>
    </message>
    <message>
        <source>相机的画面尺寸已改变，请重新连接</source>
        <translation>El tamaño de imagen de la cámara ha cambiado; vuelva a conectar</translation>
    </message>
    <message>
        <source>相机的画面与传感器尺寸不符</source>
        <translation>La imagen de la cámara no coincide con el tamaño del sensor</translation>
    </message>
    <message>
        <source>缺少温度参数文件：%1</source>
        <translation>Faltan archivos de parámetros de temperatura: %1</translation>
    </message>
    <message>
        <source>缺少温度参数文件</source>
        <translation>Faltan archivos de parámetros de temperatura</translation>
    </message>
    <message>
        <source>未收到相机的温度标定数据</source>
        <translation>No se ha recibido la calibración de temperatura de la cámara</translation>
    </message>
    <message>
        <source>未收到相机的图像数据</source>
        <translation>No se han recibido datos de imagen de la cámara</translation>
    </message>
    <message>
        <source>未收到相机的预览图像</source>
        <translation>No se ha recibido la imagen de vista previa de la cámara</translation>
    </message>
    <message>
        <source>未收到相机的温度数据</source>
        <translation>No se han recibido datos de temperatura de la cámara</translation>
    </message>
</context>
<context>
    <name>RtToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>RtToolListPanel</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>Se alcanzó el número máximo de grupos de comparación</translation>
    </message>
    <message>
        <source>测温分析数量已达上限</source>
        <translation>Se alcanzó el número máximo de herramientas de medición</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>拍摄模式</source>
        <translation>Modo de captura</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Marcas de imagen</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Procesamiento de imagen</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>设备设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>二维码生成</source>
        <translation>Generador de códigos QR</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>查看说明书</source>
        <translation>Ver el manual</translation>
    </message>
    <message>
        <source>版本:</source>
        <translation>Versión:</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>设备红外检查分析报告</source>
        <translation>Informe de inspección infrarroja</translation>
    </message>
</context>
<context>
    <name>TableAttrWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. reflejada</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distancia al objeto</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Punto de rocío</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Transmisión atm.</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modelo del dispositivo</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Resolución IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Hora de captura</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Fecha del informe</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Temp. máx.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Temp. mín.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Temp. media</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Parámetros de medición globales</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Información del producto</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Análisis de mediciones por área</translation>
    </message>
    <message>
        <source>区域对比分析</source>
        <translation>Comparación de áreas</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>中心对齐</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>插入行</source>
        <translation>Insertar fila</translation>
    </message>
    <message>
        <source>插入列</source>
        <translation>Insertar columna</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Eliminar columna</translation>
    </message>
</context>
<context>
    <name>TaggingSettingWidget</name>
    <message>
        <source>日期时间</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>色条</source>
        <translation>Barra de colores</translation>
    </message>
</context>
<context>
    <name>TempToolIRParamSetting</name>
    <message>
        <source>测温参数</source>
        <translation>Parámetros de medición</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
</context>
<context>
    <name>TemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Alarma de temperatura</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarma temp. baja</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarma temp. alta</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Intervalo</translation>
    </message>
</context>
<context>
    <name>TemperatureMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>测温分析</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Imagen</translation>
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
        <translation>Línea</translation>
    </message>
    <message>
        <source>矩形测温</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆形测温</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>智能描边</source>
        <translation>Contorno inteligente</translation>
    </message>
    <message>
        <source>屏蔽</source>
        <translation>Área de exclusión</translation>
    </message>
    <message>
        <source>预设1</source>
        <translation>Preajuste 1</translation>
    </message>
    <message>
        <source>预设2</source>
        <translation>Preajuste 2</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Eliminar (Supr)</translation>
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
        <translation>Ver</translation>
    </message>
</context>
<context>
    <name>ToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>ToolOperations</name>
    <message>
        <source>屏蔽框数量已到上限</source>
        <translation>Se alcanzó el número máximo de áreas de exclusión</translation>
    </message>
    <message>
        <source>至少添加两个测温分析，否则无法对比</source>
        <translation>Añada al menos dos herramientas de medición para comparar</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>无测温分析无法保存预设</source>
        <translation>No hay herramientas de medición; no se puede guardar el preajuste</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>ToolTemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Alarma de temperatura</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarma temp. baja</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarma temp. alta</translation>
    </message>
</context>
<context>
    <name>TransformOptWidget</name>
    <message>
        <source>水平翻转</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurar</translation>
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
        <translation>Sí</translation>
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
        <translation>Reproducir</translation>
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
        <translation>Ajuste Vexo</translation>
    </message>
    <message>
        <source>自动校准</source>
        <translation>Alineación automática</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VideoRecordWidget</name>
    <message>
        <source>还有%1s开始录像</source>
        <translation>La grabación empieza en %1 s</translation>
    </message>
</context>
<context>
    <name>VoicePlayer</name>
    <message>
        <source>播放</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>VoiceRecorderWidget</name>
    <message>
        <source>录音文件已经存在，删除后录制</source>
        <translation>Ya existe una nota de voz; elimínela antes de grabar</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Sin dispositivo de grabación</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Archivo en uso</translation>
    </message>
    <message>
        <source>录音失败</source>
        <translation>Error al grabar audio</translation>
    </message>
    <message>
        <source>备注音频</source>
        <translation>Nota de voz</translation>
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
