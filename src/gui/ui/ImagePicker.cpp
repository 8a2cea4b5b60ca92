/*
 * Builds an image picker from a drive box, a folder list (the path down from the drive's top, then
 * the open folder's subfolders), a list of image files and a thumbnail of the selected file. All
 * disk access goes through context_.fileSystem. enterFolder and chooseDrive ask it to enter a
 * folder first; on failure they beep and show a message without rebuilding the lists. showFolder
 * is where the lists are rebuilt and where the folder is recorded per drive in the shared picker
 * memory, so later pickers on that drive reopen there. A caller starts the picker with
 * openOnStartDrive or openOnProgramFolder.
 */
#include "ui/ImagePicker.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStringListModel>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/Services.h"
#include "ui/Spoken.h"

namespace quillon::ui {

namespace {

// Logical pixels. The label is 4 pixels larger each way to leave room for its frame.
constexpr QSize kThumbnailSize(96, 72);

// Absolute, then with "." and ".." resolved and trailing separators dropped, so folders compare
// textually with drive roots and with the memory's keys.
QString cleanFolder(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// Return is the main keyboard's key, Enter the keypad's.
bool isEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// How deep a folder entry sits below the drive's top.
constexpr int kDepthRole = Qt::UserRole + 1;

// Indents each folder entry by its depth when drawing it. Blanks in the
// names would do the same, but then typing a name would never find it.
class FolderIndent : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the row's background over the full rect first, so a selection or hover spans the
    // indent too. The icon and text are then painted in a rect shifted right.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem whole = option;
        initStyleOption(&whole, index);
        // The selection spans the whole row, as it did with the names padded.
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &whole, painter, view);
        QStyleOptionViewItem indented = option;
        indented.rect.setLeft(option.rect.left() + indent(option, index));
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Widened by the indent, so a deep entry's width counts toward the list's scrolling.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(option, index), 0);
    }

private:
    // Two blanks a level: the indent the list always had.
    static int indent(const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        // With a 4-pixel blank, depth 2 gives 2 * 2 * 4 = 16 pixels.
        return index.data(kDepthRole).toInt() * 2 * option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
    }
};

}  // namespace

// The lists start empty until openOnStartDrive, openOnProgramFolder or a drive choice fills them.
// The drive roots are read once here, and each is kept as its box entry's data.
ImagePicker::ImagePicker(PickerContext context, const Labels& labels, QWidget* parent)
    : QWidget(parent), context_(std::move(context))
{
    setObjectName(QStringLiteral("ImagePicker"));
    files_ = new QListView(this);
    files_->setObjectName(QStringLiteral("File1"));
    files_->setUniformItemSizes(true);
    // With no editing, a double click opens a file instead of renaming it.
    files_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileNames_ = new QStringListModel(this);
    files_->setModel(fileNames_);
    auto* filesLabel = new QLabel(labels.files, this);
    filesLabel->setBuddy(files_);
    nameAfterCaption(files_, labels.files);

    thumbnail_ = new QLabel(this);
    thumbnail_->setObjectName(QStringLiteral("Thumbnail"));
    thumbnail_->setFixedSize(kThumbnailSize + QSize(4, 4));
    thumbnail_->setAlignment(Qt::AlignCenter);
    thumbnail_->setFrameShape(QFrame::StyledPanel);
    thumbnail_->setAccessibleName(tr("Preview of the chosen image"));

    folders_ = new QListWidget(this);
    folders_->setObjectName(QStringLiteral("Dir1"));
    folders_->setItemDelegate(new FolderIndent(folders_));
    auto* foldersLabel = new QLabel(labels.folders, this);
    foldersLabel->setBuddy(folders_);
    nameAfterCaption(folders_, labels.folders);

    drives_ = new QComboBox(this);
    drives_->setObjectName(QStringLiteral("Drive1"));
    drives_->setAccessibleName(tr("Drive"));
    driveRoots_ = context_.fileSystem.drives();
    for (const auto& drive : driveRoots_)
        drives_->addItem(drive.label, drive.root);

    // activated fires only on the user's choice, not on showDrive's setCurrentIndex, so showing a
    // drive never runs chooseDrive again.
    connect(drives_, &QComboBox::activated, this,
            [this](int index) { chooseDrive(drives_->itemData(index).toString()); });
    connect(folders_, &QListWidget::itemDoubleClicked, this, &ImagePicker::folderActivated);
    connect(files_, &QListView::doubleClicked, this, &ImagePicker::fileActivated);
    // A click makes a file current before it selects it: follow the selection.
    connect(files_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ImagePicker::showThumbnail);
    // Enter in the lists acts on the list, not on the window's default button.
    files_->installEventFilter(this);
    folders_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(filesLabel);
    files_->setFixedHeight(150);
    folders_->setFixedHeight(110);
    layout->addWidget(files_);
    layout->addWidget(thumbnail_, 0, Qt::AlignHCenter);
    layout->addWidget(foldersLabel);
    layout->addWidget(folders_);
    // Over AT-SPI a box is named by the entry it shows: only a caption says
    // what it is for.
    auto* drivesLabel = new QLabel(tr("Drive:"), this);
    drivesLabel->setBuddy(drives_);
    auto* driveRow = new QHBoxLayout;
    driveRow->addWidget(drivesLabel);
    driveRow->addWidget(drives_, 1);
    layout->addLayout(driveRow);
}

bool ImagePicker::eventFilter(QObject* watched, QEvent* event)
{
    // Enter is always consumed in both lists, even with no file current, so the window's default
    // button never sees it. folderActivated ignores a null item.
    if (isEnter(event)) {
        if (watched == files_) {
            if (files_->currentIndex().isValid())
                emit fileActivated();
            return true;
        }
        if (watched == folders_) {
            folderActivated(folders_->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The longest root that equals the folder or contains it at a separator. With roots "/" and
// "/media/usb", "/media/usb/pics" gets "/media/usb", while "/media/usb2" gets "/". A root already
// ending in '/' gets no second one. The result is empty when no root matches.
QString ImagePicker::driveOf(const QString& folder) const
{
    QString best;
    for (const auto& drive : driveRoots_) {
        const QString root = drive.root;
        const bool inside = folder == root || folder.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        if (inside && root.size() > best.size())
            best = root;
    }
    return best;
}

QString ImagePicker::drive() const
{
    return drives_->currentData().toString();
}

// A folder shown on this drive earlier in the run comes first; the memory lives in the shared
// context, so every picker sees it.
QString ImagePicker::currentFolderOf(const QString& root) const
{
    const auto remembered = context_.memory.folderOfDrive.constFind(root);
    if (remembered != context_.memory.folderOfDrive.constEnd())
        return *remembered;
    // A drive's current folder, until the user moves: where the program was
    // started, on that folder's drive; elsewhere the drive's top.
    const QString start = cleanFolder(context_.startFolder);
    if (driveOf(start) == root)
        return start;
    return root;
}

// If the remembered folder cannot be entered, the start folder itself is tried. If both fail, two
// messages appear and the lists stay as they were.
void ImagePicker::openOnStartDrive()
{
    const QString start = cleanFolder(context_.startFolder);
    const QString root = driveOf(start);
    showDrive(root);
    if (!enterFolder(currentFolderOf(root)))
        enterFolder(start);
}

// This ignores the remembered folder and always tries the program's own.
void ImagePicker::openOnProgramFolder()
{
    const QString program = cleanFolder(context_.programFolder);
    showDrive(driveOf(program));
    enterFolder(program);
}

// An unknown root, such as driveOf's empty result, leaves the box unchanged.
void ImagePicker::showDrive(const QString& root)
{
    const int index = drives_->findData(root);
    if (index >= 0)
        drives_->setCurrentIndex(index);
}

void ImagePicker::chooseDrive(const QString& root)
{
    showDrive(root);
    const QString target = currentFolderOf(root);
    const auto failure = context_.fileSystem.enter(target);
    if (failure != PickerFileSystem::Failure::None) {
        // The drive list keeps the chosen drive; the other lists stay as they were.
        context_.services.beep();
        context_.services.message(window(), driveErrorMessage(failure));
        return;
    }
    showFolder(target);
}

// The result lets callers fall back to another folder, as openOnStartDrive does.
bool ImagePicker::enterFolder(const QString& folder)
{
    const QString target = cleanFolder(folder);
    const auto failure = context_.fileSystem.enter(target);
    if (failure != PickerFileSystem::Failure::None) {
        context_.services.beep();
        context_.services.message(window(), driveErrorMessage(failure));
        return false;
    }
    showFolder(target);
    return true;
}

// Each entry's Qt::UserRole holds its full path, for path entries and subfolders alike.
void ImagePicker::folderActivated(QListWidgetItem* item)
{
    if (item)
        enterFolder(item->data(Qt::UserRole).toString());
}

// Builds the path by walking up to the root. For "/home/a/pics" on root "/", the path is "/",
// "/home", "/home/a", "/home/a/pics" at depths 0 to 3, and the subfolders follow at depth 4. The
// up == at test stops at the top of the file system when the root is no ancestor, e.g. an empty
// root.
void ImagePicker::showFolder(const QString& folder)
{
    folder_ = folder;
    const QString root = driveOf(folder);
    context_.memory.folderOfDrive.insert(root, folder);
    showDrive(root);

    // The path from the drive down, open folders, then the folder's own.
    folders_->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QStringList path;
    for (QString at = folder;;) {
        path.prepend(at);
        if (at == root || at.isEmpty())
            break;
        const QString up = QFileInfo(at).path();
        if (up == at)
            break;
        at = up;
    }
    int depth = 0;
    QListWidgetItem* current = nullptr;
    for (const QString& step : path) {
        // Only the top entry shows a whole path, in native separators; the others show their last
        // name.
        const QString name = depth == 0 ? QDir::toNativeSeparators(step) : QFileInfo(step).fileName();
        auto* item = new QListWidgetItem(open, name, folders_);
        item->setData(Qt::UserRole, step);
        item->setData(kDepthRole, depth);
        current = item;
        ++depth;
    }
    for (const QString& sub : context_.fileSystem.subfolders(folder)) {
        auto* item = new QListWidgetItem(closed, sub, folders_);
        item->setData(Qt::UserRole, QDir(folder).filePath(sub));
        item->setData(kDepthRole, depth);
    }
    // The path always has at least one step, so the opened folder, its last step, becomes current.
    folders_->setCurrentItem(current);

    fileNames_->setStringList(context_.fileSystem.imageFiles(folder));
    // The new folder starts with no file chosen; showThumbnail is called directly so the old
    // picture goes whatever signals the reset sends.
    files_->setCurrentIndex({});
    showThumbnail();
}

QString ImagePicker::chosenFile() const
{
    const QModelIndex current = files_->currentIndex();
    // Current but unselected does not count, as when the view makes a row current on taking the
    // focus. The name is bare, relative to folder_.
    if (!current.isValid() || !files_->selectionModel()->isSelected(current))
        return {};
    return current.data().toString();
}

void ImagePicker::chooseFile(const QString& name)
{
    // A name not in the list clears the current file rather than keeping the old one.
    const int row = static_cast<int>(fileNames_->stringList().indexOf(name));
    files_->setCurrentIndex(row >= 0 ? fileNames_->index(row) : QModelIndex());
}

void ImagePicker::showThumbnail()
{
    const QString name = chosenFile();
    thumbnail_->clear();
    thumbnail_->setToolTip({});
    if (name.isEmpty())
        return;
    // Only the chosen file is read, scaled while reading.
    QImageReader reader(QDir(folder_).filePath(name));
    reader.setAutoTransform(true);
    // The size is read from the header without decoding. It is invalid when unknown, and then the
    // image is read at full size.
    const QSize full = reader.size();
    if (full.isValid() && !full.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
        // The result fits the box at the screen's pixel ratio but is never enlarged. At ratio 1,
        // 800×600 becomes 96×72 while 40×30 stays 40×30. At ratio 2 the target is 192×144, shown
        // in 96×72 logical pixels.
        QSize scaled = full.scaled(kThumbnailSize * ratio, Qt::KeepAspectRatio);
        if (scaled.width() > full.width() || scaled.height() > full.height())
            scaled = full;
        reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        thumbnail_->setText(tr("No preview"));
        return;
    }
    image.setDevicePixelRatio(devicePixelRatioF());
    thumbnail_->setPixmap(QPixmap::fromImage(image));
    // The tooltip gives the original size, only when the header told it.
    if (full.isValid())
        thumbnail_->setToolTip(tr("%1 × %2 pixels").arg(full.width()).arg(full.height()));
}

}  // namespace quillon::ui
