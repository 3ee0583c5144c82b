<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AddAnalysisObjBtn</name>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>添加到</source>
        <translation>Ajouter à</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>移动到</source>
        <translation>Déplacer vers</translation>
    </message>
</context>
<context>
    <name>AlbumDetailPanel</name>
    <message>
        <source>详细信息</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. réfléchie</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiante</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distance de l&apos;objet</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Point de rosée</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Temp. atmosphérique</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Transmission atm.</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Temp. centre</translation>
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
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Résolution IR</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Emplacement</translation>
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
        <translation>Connecté</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Se déconnecter de </translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Connecter la caméra</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>下载成功，并保存到本地相册</source>
        <translation>Téléchargé et enregistré dans l&apos;album local</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>下载失败%1</source>
        <translation>Échec du téléchargement (erreur %1)</translation>
    </message>
    <message>
        <source>下载已取消</source>
        <translation>Téléchargement annulé</translation>
    </message>
</context>
<context>
    <name>AlbumDeviceLink</name>
    <message>
        <source>请打开%1的数据共享开关和开启FTP服务</source>
        <translation>Activez le partage de données et le service FTP de la caméra %1</translation>
    </message>
    <message>
        <source>请连接%1的热点和开启FTP服务</source>
        <translation>Connectez-vous au point d&apos;accès de la caméra %1 et activez son service FTP</translation>
    </message>
    <message>
        <source>请设置%1的USB模式</source>
        <translation>Réglez le mode USB de la caméra %1</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Connectez-vous au point d&apos;accès de la caméra %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>请开启%1的FTP服务</source>
        <translation>Activez le service FTP de la caméra %1</translation>
    </message>
    <message>
        <source>连接成功</source>
        <translation>Connecté</translation>
    </message>
</context>
<context>
    <name>AlbumFileActions</name>
    <message>
        <source>添加成功</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>空间不足，移动文件需要 %1 MB</source>
        <translation>Espace insuffisant : le déplacement des fichiers nécessite %1 MB</translation>
    </message>
    <message>
        <source>移动成功</source>
        <translation>Déplacé</translation>
    </message>
    <message>
        <source>无可分析文件</source>
        <translation>Aucun fichier à analyser</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation> est utilisé ou l&apos;accès est refusé ; suppression impossible</translation>
    </message>
    <message>
        <source>是否删除</source>
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>权限不足，删除失败</source>
        <translation>Accès refusé ; échec de la suppression</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，未能移动：%2</source>
        <translation>%1 fichiers déplacés ; non déplacés : %2</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，%2 个文件未能移动</source>
        <translation>%1 fichiers déplacés ; %2 fichiers n&apos;ont pas pu être déplacés</translation>
    </message>
</context>
<context>
    <name>AlbumFolderActions</name>
    <message>
        <source>命名为空</source>
        <translation>Le nom est vide</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Le dossier existe déjà</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>权限不足，重命名失败</source>
        <translation>Accès refusé ; échec du renommage</translation>
    </message>
    <message>
        <source>相册文件夹不存在，需重新设置</source>
        <translation>Le dossier de l&apos;album n&apos;existe pas ; veuillez le redéfinir</translation>
    </message>
</context>
<context>
    <name>AnalysisListWidget</name>
    <message>
        <source>删除所有</source>
        <translation>Tout supprimer</translation>
    </message>
</context>
<context>
    <name>AnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>Le contour intelligent précédent est encore en cours de création...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>Impossible de créer le contour intelligent</translation>
    </message>
</context>
<context>
    <name>AnalysisWidget</name>
    <message>
        <source>无法跳转到录像的这个位置</source>
        <translation>Impossible d&apos;atteindre ce point de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Ce fichier ne peut pas être analysé</translation>
    </message>
    <message>
        <source>Vexo调节</source>
        <translation>Réglage Vexo</translation>
    </message>
    <message>
        <source>是否保存</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>Le fichier n&apos;existe pas ; échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>退出投屏</source>
        <translation>Quitter le plein écran</translation>
    </message>
</context>
<context>
    <name>BaseSettingWidget</name>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Unité de distance</translation>
    </message>
</context>
<context>
    <name>BrowsingPage</name>
    <message>
        <source>连接设备</source>
        <translation>Connecter la caméra</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Téléchargez-le d&apos;abord</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Ce fichier ne peut pas être analysé</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>添加本地文件夹</source>
        <translation>Ajouter un dossier local</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Afficher le panneau</translation>
    </message>
    <message>
        <source>添加到</source>
        <translation>Ajouter à</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Supprimer (Suppr)</translation>
    </message>
    <message>
        <source>按编辑时间</source>
        <translation>Par date de modification</translation>
    </message>
    <message>
        <source>按文件名称</source>
        <translation>Par nom de fichier</translation>
    </message>
    <message>
        <source>按文件大小</source>
        <translation>Par taille de fichier</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Aucune donnée</translation>
    </message>
</context>
<context>
    <name>CategorySideBar</name>
    <message>
        <source>全部</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favoris</translation>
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
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Courbe</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ClearTempToolTipDialog</name>
    <message>
        <source>是否删除全部工具</source>
        <translation>Supprimer tous les outils ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ColorPaletteDialog</name>
    <message>
        <source>自定义色板名称不能为空</source>
        <translation>Le nom de la palette personnalisée ne peut pas être vide</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入自定义色板名称</source>
        <translation>Nom de la palette</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>ColorPaletteShowWidget</name>
    <message>
        <source>白热</source>
        <translation>Blanc chaud</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Noir chaud</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rouge chaud</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Rouge fer</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Arc-en-ciel HC</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lave</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarme haute temp.</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarme basse temp.</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Alarme d&apos;intervalle</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Double-clic pour modifier</translation>
    </message>
</context>
<context>
    <name>ColorpaletteBtn</name>
    <message>
        <source>未定义</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>单击编辑色板</source>
        <translation>Cliquez pour modifier la palette</translation>
    </message>
</context>
<context>
    <name>ConnectToFileDialog</name>
    <message>
        <source>关联文件</source>
        <translation>Dossier de capture</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tout</translation>
    </message>
</context>
<context>
    <name>CurAlbumCategoryWidget</name>
    <message>
        <source>全部</source>
        <translation>Tout</translation>
    </message>
</context>
<context>
    <name>DateTimeWidget</name>
    <message>
        <source>此刻</source>
        <translation>Maintenant</translation>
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
        <translation>Jeu</translation>
    </message>
    <message>
        <source>五</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>六</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Dim</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>没有可以打开此文件的程序：%1</source>
        <translation>Aucun programme ne peut ouvrir ce fichier : %1</translation>
    </message>
</context>
<context>
    <name>DevTypeSelectDialog</name>
    <message>
        <source>选择连接设备</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <source>%1 和 %2 请通过“登录”→“IP登陆”连接</source>
        <translation>Connectez %1 et %2 via « Se connecter » → « Connexion IP »</translation>
    </message>
</context>
<context>
    <name>DiffMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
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
        <translation>Moy.</translation>
    </message>
    <message>
        <source>测温对比</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>DocSettingWidget</name>
    <message>
        <source>上传Logo</source>
        <translation>Choisir logo</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nom de l&apos;entreprise</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Rédigé par</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Vérifié par</translation>
    </message>
    <message>
        <source>报告名称</source>
        <translation>Titre du rapport</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Dossier de l&apos;album par défaut</translation>
    </message>
    <message>
        <source>默认FTP路径</source>
        <translation>Dossier FTP par défaut</translation>
    </message>
    <message>
        <source>默认云热像路径</source>
        <translation>Dossier cloud thermique par défaut</translation>
    </message>
    <message>
        <source>默认PDF导出路径</source>
        <translation>Dossier d&apos;export PDF par défaut</translation>
    </message>
    <message>
        <source>默认多图统计配置文件路径</source>
        <translation>Dossier de configuration multi-images par défaut</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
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
        <translation>Blanc</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DownDialog</name>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>正在下载 %1/%2</source>
        <translation>Téléchargement %1/%2</translation>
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
        <translation>Moy.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporté</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Échec de l&apos;export</translation>
    </message>
</context>
<context>
    <name>ExportKtrExcelWorker</name>
    <message>
        <source>时间</source>
        <translation>Heure</translation>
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
        <translation>Moy.</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>ExportMimgPdfDialog</name>
    <message>
        <source>PDF编辑</source>
        <translation>Édition PDF</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>Le fichier PDF est utilisé ; échec de l&apos;export</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporté</translation>
    </message>
</context>
<context>
    <name>ExportTypeDialog</name>
    <message>
        <source>选择导出类型</source>
        <translation>Choisir le type d&apos;export</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileSelectDialog</name>
    <message>
        <source>选择图片文件</source>
        <translation>Choisir des fichiers image</translation>
    </message>
    <message>
        <source>选择媒体文件</source>
        <translation>Choisir des fichiers multimédias</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choisir des images</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>已选择:</source>
        <translation>Sélection :</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>拍摄关联文件</source>
        <translation>Dossier de capture</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FooterWidget</name>
    <message>
        <source>审核人</source>
        <translation>Vérifié par</translation>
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
        <translation>Temp. centre</translation>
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
        <translation>Point central</translation>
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
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Échec de l&apos;export</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporté</translation>
    </message>
</context>
<context>
    <name>HeaderWidget</name>
    <message>
        <source>报告人</source>
        <translation>Rédigé par</translation>
    </message>
</context>
<context>
    <name>HistogramDisplayWidget</name>
    <message>
        <source>直方图</source>
        <translation>Histogramme</translation>
    </message>
</context>
<context>
    <name>IRParamSetting</name>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. réfléchie</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiante</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distance de l&apos;objet</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Temp. atmosphérique</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Transmission atm.</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Point de rosée</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Paramètres globaux</translation>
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
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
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
        <translation>Ajouter une page vierge</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>选择图片已经加载</source>
        <translation>Les images choisies sont déjà chargées</translation>
    </message>
    <message>
        <source>选择图片格式不支持</source>
        <translation>Le format d&apos;image choisi n&apos;est pas pris en charge</translation>
    </message>
</context>
<context>
    <name>Img3DDialog</name>
    <message>
        <source>提示：长按鼠标右键，并移动鼠标可以旋转3D图像  </source>
        <translation>Astuce : maintenez le bouton droit de la souris enfoncé et déplacez la souris pour faire pivoter l&apos;image 3D  </translation>
    </message>
    <message>
        <source>还原视角</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
</context>
<context>
    <name>ImgModelWidget</name>
    <message>
        <source>热成像</source>
        <translation>Thermique</translation>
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
        <translation>Image dans l&apos;image</translation>
    </message>
    <message>
        <source>双通道</source>
        <translation>Double canal</translation>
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
        <translation>Renforcement des détails</translation>
    </message>
    <message>
        <source>高温差均衡成像</source>
        <translation>Plage dynamique étendue</translation>
    </message>
</context>
<context>
    <name>InputTextDialog</name>
    <message>
        <source>新建文件夹</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Saisie :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>IpLoginDialog</name>
    <message>
        <source>IP登陆</source>
        <translation>Connexion IP</translation>
    </message>
    <message>
        <source>请输入ip</source>
        <translation>Saisissez l&apos;adresse IP</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Saisissez le nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>ip不能为空</source>
        <translation>L&apos;adresse IP ne peut pas être vide</translation>
    </message>
    <message>
        <source>ip地址错误</source>
        <translation>Adresse IP non valide</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Mot de passe incorrect</translation>
    </message>
</context>
<context>
    <name>IrAttrWidget</name>
    <message>
        <source>分析工具显示</source>
        <translation>Afficher les outils d&apos;analyse</translation>
    </message>
    <message>
        <source>色条显示</source>
        <translation>Afficher la barre de couleurs</translation>
    </message>
    <message>
        <source>高温点显示</source>
        <translation>Afficher le point chaud</translation>
    </message>
    <message>
        <source>低温点显示</source>
        <translation>Afficher le point froid</translation>
    </message>
    <message>
        <source>中心点显示</source>
        <translation>Afficher le point central</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Thermique</translation>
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
        <translation>Image dans l&apos;image</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>校准可见光</source>
        <translation>Aligner le visible</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Marques de l&apos;image</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Mode d&apos;image</translation>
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
        <translation>Isotherme auto</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Isotherme manuelle</translation>
    </message>
    <message>
        <source>触控</source>
        <translation>Isotherme par clic</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherme au-dessus</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherme en dessous</translation>
    </message>
    <message>
        <source>区间等温</source>
        <translation>Isotherme intervalle</translation>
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
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>取消标记</source>
        <translation>Retirer la marque</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Marquer</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>请输入账号</source>
        <translation>Saisissez le compte</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>匿名</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Connexion au service cloud</translation>
    </message>
    <message>
        <source>FTP登陆</source>
        <translation>Connexion FTP</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>退出登陆</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>LoginTypeSelectDialog</name>
    <message>
        <source>选择登陆类型</source>
        <translation>Choisir le type de connexion</translation>
    </message>
    <message>
        <source>云服务登陆</source>
        <translation>Connexion au service cloud</translation>
    </message>
    <message>
        <source>IP登陆</source>
        <translation>Connexion IP</translation>
    </message>
</context>
<context>
    <name>LogoAttrWidget</name>
    <message>
        <source>公司名称修改</source>
        <translation>Modifier le nom de l&apos;entreprise</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Rédigé par</translation>
    </message>
    <message>
        <source>审核人员</source>
        <translation>Vérifié par</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>请输入公司名称</source>
        <translation>Saisissez le nom de l&apos;entreprise</translation>
    </message>
    <message>
        <source>请输入报告人</source>
        <translation>Saisissez le nom du rédacteur</translation>
    </message>
    <message>
        <source>请输入审核人员</source>
        <translation>Saisissez le nom du vérificateur</translation>
    </message>
    <message>
        <source>请输入日期</source>
        <translation>Saisissez la date</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>LOGO修改</source>
        <translation>Modifier le logo</translation>
    </message>
</context>
<context>
    <name>MImgPdfGraphicsView</name>
    <message>
        <source>备注</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>MImgPdfLineChartWidget</name>
    <message>
        <source>统计图</source>
        <translation>Graphique</translation>
    </message>
</context>
<context>
    <name>MImgPdfLogoWidget</name>
    <message>
        <source>公司名称：</source>
        <translation>Entreprise :</translation>
    </message>
    <message>
        <source>报告人：</source>
        <translation>Rédigé par :</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>审核人:</source>
        <translation>Vérifié par :</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nom de l&apos;entreprise</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Rédigé par</translation>
    </message>
    <message>
        <source>导出日期</source>
        <translation>Date d&apos;export</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Vérifié par</translation>
    </message>
</context>
<context>
    <name>MImgPdfNoteWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Double-clic pour saisir un titre</translation>
    </message>
    <message>
        <source>双击输入备注</source>
        <translation>Double-clic pour saisir une remarque</translation>
    </message>
</context>
<context>
    <name>MImgPdfToolTableWidget</name>
    <message>
        <source>统计分析数据</source>
        <translation>Données statistiques</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Cible</translation>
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
        <translation>Moy.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>登陆成功</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>用户名密码有误，登陆失败</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect ; échec de la connexion</translation>
    </message>
    <message>
        <source>登陆失败</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Thermal camera companion</translation>
    </message>
    <message>
        <source>这些文件无法读取，已改名保留，程序已重新建立空白文件：</source>
        <translation>Ces fichiers sont illisibles. Chacun a été conservé sous un nouveau nom et le programme en a créé un nouveau, vide, à sa place :</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>Fichiers endommagés</translation>
    </message>
    <message>
        <source>设置无法保存，更改只在本次运行中有效</source>
        <translation>Impossible d&apos;enregistrer les paramètres ; les modifications ne valent que jusqu&apos;à la fermeture du programme</translation>
    </message>
    <message>
        <source>报告尚未导出，是否不导出直接关闭？</source>
        <translation>Le rapport n&apos;a pas été exporté. Fermer sans exporter ?</translation>
    </message>
</context>
<context>
    <name>MarkToolWidget</name>
    <message>
        <source>中心温</source>
        <translation>Temp. centre</translation>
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
        <translation>Température</translation>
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
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>镜头</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Résolution IR</translation>
    </message>
    <message>
        <source>测温范围</source>
        <translation>Plage de température</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Détails</translation>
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
        <translation>Plage de température</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>自动量程</source>
        <translation>Plage auto</translation>
    </message>
</context>
<context>
    <name>MeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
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
        <translation>Moy.</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>Aucune courbe !</translation>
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
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Retirer des fichiers</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Afficher le panneau</translation>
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
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-résolution</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Suivi de la souris</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isotherme</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Échec de l&apos;export</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporté</translation>
    </message>
</context>
<context>
    <name>MediaExports</name>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>当前文件正在分析无法保存</source>
        <translation>Le fichier est en cours d&apos;analyse et ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Espace insuffisant</translation>
    </message>
    <message>
        <source>相册文件夹不存在</source>
        <translation>Le dossier de l&apos;album n&apos;existe pas</translation>
    </message>
    <message>
        <source>截图成功</source>
        <translation>Capture d&apos;écran enregistrée</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>KTR视频无法导出Pdf</source>
        <translation>Une vidéo KTR ne peut pas être exportée en PDF</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Statistiques de température</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
</context>
<context>
    <name>MediaOpenedFiles</name>
    <message>
        <source>%1已经添加</source>
        <translation>%1 a déjà été ajouté</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisée</translation>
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
        <translation>Nombre maximal d&apos;outils de mesure atteint</translation>
    </message>
    <message>
        <source>非KTR视频无法打开折线图</source>
        <translation>Seules les vidéos KTR ont une courbe</translation>
    </message>
</context>
<context>
    <name>MediaToolResults</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>Nombre maximal de groupes de comparaison atteint</translation>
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
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Mp4PlayerDialog</name>
    <message>
        <source>视频播放</source>
        <translation>Lecteur vidéo</translation>
    </message>
</context>
<context>
    <name>MultiImgStatisticWidget</name>
    <message>
        <source>开始时间</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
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
        <translation>Afficher le panneau</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Retirer des fichiers</translation>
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
        <translation>Moy.</translation>
    </message>
    <message>
        <source>显示内容</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>图片张数</source>
        <translation>Nombre d&apos;images</translation>
    </message>
    <message>
        <source>首张图片时间</source>
        <translation>Heure de la première image</translation>
    </message>
    <message>
        <source>尾张图片时间</source>
        <translation>Heure de la dernière image</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>请输入需要的备注内容</source>
        <translation>Saisissez la remarque</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Heure</translation>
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
        <translation>Temp. centre</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>配置文件</source>
        <translation>Fichier de configuration </translation>
    </message>
    <message>
        <source>无法打开指定路径</source>
        <translation>Impossible d&apos;ouvrir le chemin</translation>
    </message>
    <message>
        <source>无分析图片</source>
        <translation>Aucune image à analyser</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>无分析图片，无法保存</source>
        <translation>Aucune image à analyser ; rien à enregistrer</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Échec de l&apos;ouverture</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Multi-images</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>文件占用，请关闭后重新导出</source>
        <translation>Le fichier est utilisé ; fermez-le et exportez à nouveau</translation>
    </message>
    <message>
        <source>开始时间不能大于结束时间</source>
        <translation>L&apos;heure de début ne peut pas être postérieure à l&apos;heure de fin</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Ce fichier ne peut pas être analysé</translation>
    </message>
</context>
<context>
    <name>NavWidget</name>
    <message>
        <source>浏览档案</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>实时分析</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>多媒体分析</source>
        <translation>Analyse média</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Multi-images</translation>
    </message>
    <message>
        <source>报告编辑</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>NetWorkWidget</name>
    <message>
        <source>登录</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>网络正忙</source>
        <translation>Le réseau est occupé</translation>
    </message>
    <message>
        <source>此版本不提供云服务登录</source>
        <translation>La connexion au cloud n&apos;est pas disponible dans cette version</translation>
    </message>
</context>
<context>
    <name>OtherOptWidget</name>
    <message>
        <source>折线图</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>直方图</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>图像调节</source>
        <translation>Réglage de l&apos;image</translation>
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
        <translation>Modèle de l&apos;appareil</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Résolution IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Date du rapport</translation>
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
        <translation>Temp. moy.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>T. réfléchie</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>T. ambiante</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Point de rosée</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Transm. atm.</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>PdfDiffTableWidget</name>
    <message>
        <source>区域对比分析</source>
        <translation>Comparaison de zones</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Zone</translation>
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
        <translation>Moy.</translation>
    </message>
</context>
<context>
    <name>PdfEditWidget</name>
    <message>
        <source>添加Logo</source>
        <translation>Ajouter un logo</translation>
    </message>
    <message>
        <source>添加标题</source>
        <translation>Ajouter un titre</translation>
    </message>
    <message>
        <source>添加热成像照片</source>
        <translation>Ajouter une image thermique</translation>
    </message>
    <message>
        <source>添加可见光</source>
        <translation>Ajouter une image visible</translation>
    </message>
    <message>
        <source>添加测温参数</source>
        <translation>Ajouter les paramètres de mesure</translation>
    </message>
    <message>
        <source>添加测温分析表格</source>
        <translation>Ajouter le tableau des mesures</translation>
    </message>
    <message>
        <source>添加测温对比表格</source>
        <translation>Ajouter le tableau de comparaison</translation>
    </message>
    <message>
        <source>添加产品信息</source>
        <translation>Ajouter les infos produit</translation>
    </message>
    <message>
        <source>添加折线图</source>
        <translation>Ajouter une courbe</translation>
    </message>
    <message>
        <source>添加直方图</source>
        <translation>Ajouter un histogramme</translation>
    </message>
    <message>
        <source>添加表格</source>
        <translation>Ajouter un tableau</translation>
    </message>
    <message>
        <source>添加文本</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Afficher le panneau</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>添加分析对象</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>移除分析对象</source>
        <translation>Retirer des fichiers</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>此文件不能分析</source>
        <translation>Ce fichier ne peut pas être analysé</translation>
    </message>
</context>
<context>
    <name>PdfGParamTableWidget</name>
    <message>
        <source>全局测温参数</source>
        <translation>Paramètres de mesure globaux</translation>
    </message>
</context>
<context>
    <name>PdfGraphicsView</name>
    <message>
        <source>公司名称</source>
        <translation>Nom de l&apos;entreprise</translation>
    </message>
    <message>
        <source>电气设备红外检查分析报告</source>
        <translation>Rapport d&apos;inspection infrarouge des équipements électriques</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Paramètres de mesure globaux</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Informations produit</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Analyse des mesures par zone</translation>
    </message>
    <message>
        <source>对比测温分析</source>
        <translation>Analyse comparative</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>Smart meter</translation>
    </message>
    <message>
        <source>报告人</source>
        <translation>Rédigé par</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Vérifié par</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modèle de l&apos;appareil</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Résolution IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Date du rapport</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Zone</translation>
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
        <translation>Moy.</translation>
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
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>PdfImageInfoTableWidget</name>
    <message>
        <source>产品信息</source>
        <translation>Informations produit</translation>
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
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>PdfReportExporter</name>
    <message>
        <source>Pdf文件被占用导出失败</source>
        <translation>Le fichier PDF est utilisé ; échec de l&apos;export</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Échec de l&apos;export</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporté</translation>
    </message>
    <message>
        <source>Word文件被占用导出失败</source>
        <translation>Le fichier Word est utilisé ; échec de l&apos;export</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PdfTextWidget</name>
    <message>
        <source>双击输入标题</source>
        <translation>Double-clic pour saisir un titre</translation>
    </message>
    <message>
        <source>双击输入文本</source>
        <translation>Double-clic pour saisir du texte</translation>
    </message>
</context>
<context>
    <name>PdfToolTableWidget</name>
    <message>
        <source>区域测温分析</source>
        <translation>Analyse des mesures par zone</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Zone</translation>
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
        <translation>Moy.</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>PhotoModelSetting</name>
    <message>
        <source>倒计时</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Photo programmée</translation>
    </message>
    <message>
        <source>时间间隔</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>图像总数</source>
        <translation>Nombre total d&apos;images</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Vidéo programmée</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>视频格式</source>
        <translation>Format vidéo</translation>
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
        <translation>Enregistrer/charger le préréglage %1</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Charger</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>广角镜头</source>
        <translation>Objectif grand angle</translation>
    </message>
    <message>
        <source>标准镜头</source>
        <translation>Objectif standard</translation>
    </message>
    <message>
        <source>中长焦镜头</source>
        <translation>Téléobjectif moyen</translation>
    </message>
    <message>
        <source>长焦镜头</source>
        <translation>Téléobjectif</translation>
    </message>
    <message>
        <source>高温镜头</source>
        <translation>Objectif haute température</translation>
    </message>
    <message>
        <source>微距镜头</source>
        <translation>Objectif macro</translation>
    </message>
    <message>
        <source>无镜头</source>
        <translation>Sans objectif</translation>
    </message>
</context>
<context>
    <name>QrCodeImageShow</name>
    <message>
        <source>导出二维码</source>
        <translation>Exporter le code QR</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>相册分类二维码</source>
        <translation>Codes QR des catégories de l&apos;album</translation>
    </message>
</context>
<context>
    <name>QrCodeSettingWidget</name>
    <message>
        <source>二维码生成</source>
        <translation>Générateur de code QR</translation>
    </message>
    <message>
        <source>请输入二维码</source>
        <translation>Saisissez le texte du code QR</translation>
    </message>
    <message>
        <source>生成二维码</source>
        <translation>Générer le code QR</translation>
    </message>
    <message>
        <source>二维码记录</source>
        <translation>Historique des codes QR</translation>
    </message>
    <message>
        <source>生成pdf</source>
        <translation>Créer un PDF</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Exporter le code QR</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Échec de l&apos;export</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporté</translation>
    </message>
</context>
<context>
    <name>QrcodeRecordWidget</name>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Exporter le code QR</translation>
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
        <translation>Remarque</translation>
    </message>
    <message>
        <source>请输入需要的备注内容</source>
        <translation>Saisissez la remarque</translation>
    </message>
</context>
<context>
    <name>RtAnalysisThread</name>
    <message>
        <source>上个智能描边工具正在创建中...</source>
        <translation>Le contour intelligent précédent est encore en cours de création...</translation>
    </message>
    <message>
        <source>智能描边创建失败</source>
        <translation>Impossible de créer le contour intelligent</translation>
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
        <translation>Connecter la caméra</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>展开侧栏</source>
        <translation>Afficher le panneau</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-résolution</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>鼠标追踪</source>
        <translation>Suivi de la souris</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isotherme</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Obturateur</translation>
    </message>
    <message>
        <source>退出投屏模式</source>
        <translation>Arrêter la recopie d&apos;écran</translation>
    </message>
    <message>
        <source>进入投屏模式</source>
        <translation>Démarrer la recopie d&apos;écran</translation>
    </message>
    <message>
        <source>定时拍照</source>
        <translation>Photo programmée</translation>
    </message>
    <message>
        <source>定时录像</source>
        <translation>Vidéo programmée</translation>
    </message>
    <message>
        <source>退出电动调焦</source>
        <translation>Arrêter la mise au point motorisée</translation>
    </message>
    <message>
        <source>开启电动调焦</source>
        <translation>Activer la mise au point motorisée</translation>
    </message>
    <message>
        <source>请确认设备处于主界面亮屏状态</source>
        <translation>Vérifiez que la caméra affiche son écran principal, écran allumé</translation>
    </message>
    <message>
        <source>请连接%1的热点</source>
        <translation>Connectez-vous au point d&apos;accès de la caméra %1</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>连接成功，请将设备返回主界面</source>
        <translation>Connecté ; ramenez la caméra à son écran principal</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>是否断开</source>
        <translation>Se déconnecter de </translation>
    </message>
    <message>
        <source>与%1的连接已断开</source>
        <translation>La connexion à %1 a été perdue</translation>
    </message>
    <message>
        <source>无法获取测温参数文件</source>
        <translation>Impossible de récupérer les fichiers de paramètres de température</translation>
    </message>
</context>
<context>
    <name>RtCapturePanel</name>
    <message>
        <source>相册文件夹不存在</source>
        <translation>Le dossier de l&apos;album n&apos;existe pas</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>拍照成功</source>
        <translation>Photo enregistrée</translation>
    </message>
    <message>
        <source>是否保存图片</source>
        <translation>Enregistrer l&apos;image ?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Espace insuffisant</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Échec de l&apos;enregistrement vidéo</translation>
    </message>
    <message>
        <source>录像成功</source>
        <translation>Vidéo enregistrée</translation>
    </message>
    <message>
        <source>录制时间不足，录像失败</source>
        <translation>Enregistrement trop court ; échec de l&apos;enregistrement vidéo</translation>
    </message>
    <message>
        <source>正在拍照或录制, 无法修改相册关联</source>
        <translation>Photo ou enregistrement en cours ; impossible de changer le dossier de capture</translation>
    </message>
    <message>
        <source>拍照失败：%1</source>
        <translation>Échec de la photo : %1</translation>
    </message>
</context>
<context>
    <name>RtMeasuringToolChartWidget</name>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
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
        <translation>Moy.</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>无折线图!</source>
        <translation>Aucune courbe !</translation>
    </message>
    <message>
        <source>测温统计</source>
        <translation>Statistiques de température</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>文件占用，请重新导出</source>
        <translation>Le fichier est utilisé ; exportez à nouveau</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exporté</translation>
    </message>
</context>
<context>
    <name>RtPictureCheck</name>
    <message>
        <source>无法识别相机的画面尺寸</source>
        <translation>La taille d&apos;image de la caméra n&apos;est pas reconnue</translation>
    </message>
    <message>
        <source>相机的画面尺寸已改变，请重新连接</source>
        <translation>La taille d&apos;image de la caméra a changé ; veuillez vous reconnecter</translation>
    </message>
    <message>
        <source>相机的画面与传感器尺寸不符</source>
        <translation>L&apos;image de la caméra ne correspond pas à la taille du capteur</translation>
    </message>
    <message>
        <source>缺少温度参数文件：%1</source>
        <translation>Fichiers de paramètres de température manquants : %1</translation>
    </message>
    <message>
        <source>缺少温度参数文件</source>
        <translation>Fichiers de paramètres de température manquants</translation>
    </message>
    <message>
        <source>未收到相机的温度标定数据</source>
        <translation>Aucun étalonnage de température reçu de la caméra</translation>
    </message>
    <message>
        <source>未收到相机的图像数据</source>
        <translation>Aucune donnée d&apos;image reçue de la caméra</translation>
    </message>
    <message>
        <source>未收到相机的预览图像</source>
        <translation>Aucune image d&apos;aperçu reçue de la caméra</translation>
    </message>
    <message>
        <source>未收到相机的温度数据</source>
        <translation>Aucune donnée de température reçue de la caméra</translation>
    </message>
</context>
<context>
    <name>RtToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Cibles</translation>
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
        <translation>Moy.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>RtToolListPanel</name>
    <message>
        <source>对比组数已达上限</source>
        <translation>Nombre maximal de groupes de comparaison atteint</translation>
    </message>
    <message>
        <source>测温分析数量已达上限</source>
        <translation>Nombre maximal d&apos;outils de mesure atteint</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>拍摄模式</source>
        <translation>Mode de capture</translation>
    </message>
    <message>
        <source>全图标记</source>
        <translation>Marques de l&apos;image</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Traitement d&apos;image</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>设备设置</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>二维码生成</source>
        <translation>Générateur de code QR</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>查看说明书</source>
        <translation>Ouvrir le manuel</translation>
    </message>
    <message>
        <source>版本:</source>
        <translation>Version :</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>设备红外检查分析报告</source>
        <translation>Rapport d&apos;inspection infrarouge</translation>
    </message>
</context>
<context>
    <name>TableAttrWidget</name>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. réfléchie</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiante</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distance de l&apos;objet</translation>
    </message>
    <message>
        <source>露点温度</source>
        <translation>Point de rosée</translation>
    </message>
    <message>
        <source>大气透过率</source>
        <translation>Transmission atm.</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modèle de l&apos;appareil</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Résolution IR</translation>
    </message>
    <message>
        <source>图像大小</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Date du rapport</translation>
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
        <translation>Temp. moy.</translation>
    </message>
    <message>
        <source>全局测温参数</source>
        <translation>Paramètres de mesure globaux</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Informations produit</translation>
    </message>
    <message>
        <source>区域测温分析</source>
        <translation>Analyse des mesures par zone</translation>
    </message>
    <message>
        <source>区域对比分析</source>
        <translation>Comparaison de zones</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>中心对齐</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>插入行</source>
        <translation>Insérer une ligne</translation>
    </message>
    <message>
        <source>插入列</source>
        <translation>Insérer une colonne</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Supprimer la colonne</translation>
    </message>
</context>
<context>
    <name>TaggingSettingWidget</name>
    <message>
        <source>日期时间</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>色条</source>
        <translation>Barre de couleurs</translation>
    </message>
</context>
<context>
    <name>TempToolIRParamSetting</name>
    <message>
        <source>测温参数</source>
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
</context>
<context>
    <name>TemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Alarme de température</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarme basse temp.</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarme haute temp.</translation>
    </message>
    <message>
        <source>区间报警</source>
        <translation>Intervalle</translation>
    </message>
</context>
<context>
    <name>TemperatureMeasuringInfo</name>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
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
        <translation>Moy.</translation>
    </message>
    <message>
        <source>测温分析</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Image</translation>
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
        <translation>Ligne</translation>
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
        <translation>Contour intelligent</translation>
    </message>
    <message>
        <source>屏蔽</source>
        <translation>Zone d&apos;exclusion</translation>
    </message>
    <message>
        <source>预设1</source>
        <translation>Préréglage 1</translation>
    </message>
    <message>
        <source>预设2</source>
        <translation>Préréglage 2</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>删除 Delete</source>
        <translation>Supprimer (Suppr)</translation>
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
        <translation>Voir</translation>
    </message>
</context>
<context>
    <name>ToolChartSelectWidget</name>
    <message>
        <source>目标对象</source>
        <translation>Cibles</translation>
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
        <translation>Moy.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>ToolOperations</name>
    <message>
        <source>屏蔽框数量已到上限</source>
        <translation>Nombre maximal de zones d&apos;exclusion atteint</translation>
    </message>
    <message>
        <source>至少添加两个测温分析，否则无法对比</source>
        <translation>Ajoutez au moins deux outils de mesure pour comparer</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>无测温分析无法保存预设</source>
        <translation>Aucun outil de mesure ; impossible d&apos;enregistrer le préréglage</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>ToolTemperatureAlarmSetting</name>
    <message>
        <source>温度报警</source>
        <translation>Alarme de température</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarme basse temp.</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarme haute temp.</translation>
    </message>
</context>
<context>
    <name>TransformOptWidget</name>
    <message>
        <source>水平翻转</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurer</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>VPlayerWidget</name>
    <message>
        <source>播放</source>
        <translation>Lecture</translation>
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
        <translation>Réglage Vexo</translation>
    </message>
    <message>
        <source>自动校准</source>
        <translation>Alignement auto</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>VideoRecordWidget</name>
    <message>
        <source>还有%1s开始录像</source>
        <translation>Enregistrement dans %1 s</translation>
    </message>
</context>
<context>
    <name>VoicePlayer</name>
    <message>
        <source>播放</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>VoiceRecorderWidget</name>
    <message>
        <source>录音文件已经存在，删除后录制</source>
        <translation>Une note vocale existe ; supprimez-la avant d&apos;enregistrer</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Aucun périphérique d&apos;enregistrement</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Fichier utilisé</translation>
    </message>
    <message>
        <source>录音失败</source>
        <translation>Échec de l&apos;enregistrement audio</translation>
    </message>
    <message>
        <source>备注音频</source>
        <translation>Note vocale</translation>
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
