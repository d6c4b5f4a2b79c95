// Saving so that nothing is lost: a table saved as CSV or PDF through the
// function the save dialog's choice goes to, on a small disk of the test's
// own (a tmpfs, full or not), on a read-only disk, into a folder that is not
// there and onto names that are no regular file; then the same from the
// main window's menu and from the print preview's "print to file". Each
// case ends with the new file whole (read back), or with the old file as it
// was and a message that says why.
//
// Mounting needs root; the test skips, saying so, without it.

#include "form1_driver.h"
#include "messages_seen.h"
#include "modal_answers.h"
#include "output_reading.h"

#include "core/output/table_export.h"
#include "core/output/table_pages.h"
#include "ui/output/printing.h"
#include "ui/output/saving.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using reading::pdfText;

namespace {

const QByteArray OldBytes = "old,file\r\n1,2,3\r\n"; // 17 bytes

exporting::Table smallTable()
{
    return {QStringLiteral("سلم رواتب موظف رسمي (المرتبة الخامسة)"),
            {QStringLiteral("الدرجة"), QStringLiteral("الأساسي"), QStringLiteral("الصافي")},
            {{QStringLiteral("01"), QStringLiteral("3670"), QStringLiteral("4290.20")},
             {QStringLiteral("02"), QStringLiteral("3900"), QStringLiteral("4559.10")}},
            {QStringLiteral("برنامج Tarvelo")}};
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// What stands at a name, the link itself when it is one: "file", "link",
// "folder", "device", "fifo", or "" when nothing does.
QString kindAt(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("device");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("fifo");
    return S_ISREG(status.st_mode) ? QStringLiteral("file") : QStringLiteral("other");
}

// The bytes of a regular file; nothing is read from a device or a fifo.
QByteArray bytesOf(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Fills the disk of `folder` to its last block.
bool fillDisk(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/filler")).constData(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    qint64 written = 0;
    while (::write(fd, block.constData(), block.size()) > 0)
        ++written;
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full && written > 0;
}

// The table read back from its CSV file: every line, its cells.
QList<QStringList> csvRows(const QByteArray &bytes)
{
    QList<QStringList> rows;
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return rows;
    for (const QString &line : QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        rows << line.split(u',');
    return rows;
}

// The whole table found in what was saved: every cell of the CSV in its
// place, or every word of the table in the PDF's text on one page. Empty
// when it is all there, else what is missing.
QString missingFromSaved(const QString &path, bool pdf)
{
    const exporting::Table table = smallTable();
    if (pdf) {
        const QString text = pdfText(path);
        QStringList words{table.title};
        words << table.header;
        for (const QStringList &row : table.rows)
            words << row;
        QStringList missing;
        for (const QString &word : words)
            missing << reading::missingWords(text, word);
        if (reading::pdfPages(path) != 1)
            missing << QStringLiteral("(not one page)");
        return missing.join(u' ');
    }
    const QList<QStringList> rows = csvRows(bytesOf(path));
    const QList<QStringList> expected{table.header, table.rows[0], table.rows[1], {table.title}, table.about};
    return rows == expected ? QString() : QString::fromUtf8(bytesOf(path));
}

QString expectedMessage(const QString &reason, const QString &path)
{
    return QStringLiteral("تعذر حفظ الملف:\r\n") + reason + QStringLiteral("\r\n") + path;
}

const QString NoSpace = QStringLiteral("لا توجد مساحة كافية على القرص");
const QString ReadOnly = QStringLiteral("الملف للقراءة فقط");
const QString NameTooLong = QStringLiteral("الاسم أطول مما يسمح به النظام");
const QString NoFolder = QStringLiteral("المجلد غير موجود");
const QString NotAFile = QStringLiteral("الاسم ليس لملف عادي بل لمجلد أو جهاز");

// A message box's answer: Yes, as a user replaces a file.
ModalAnswers::Step yes()
{
    return {QStringLiteral("QMessageBox"), [](QDialog *dialog) {
                if (auto *button = static_cast<QMessageBox *>(dialog)->button(QMessageBox::Yes))
                    button->click();
                else
                    dialog->reject();
            }};
}

} // namespace

class TestSaving : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void savedFileIsWholeOrTheOldOneStays_data();
    void savedFileIsWholeOrTheOldOneStays();
    void tableSavedFromTheWindowSaysWhy_data();
    void tableSavedFromTheWindowSaysWhy();
    void printToFileSavesWholeOrSaysWhy_data();
    void printToFileSavesWholeOrSaysWhy();

private:
    // Prepares `before` at `path` in the writable disk: nothing, the old
    // file, a link to it, a device, a link to the device, a folder or a
    // fifo. False when it could not be made.
    bool prepare(const QString &before, const QString &path);

    QTemporaryDir m_root;
    QString m_disk;     // a 1 MiB tmpfs, emptied after every test
    QString m_readOnly; // a tmpfs holding table.csv and table.pdf, mounted read-only
    std::unique_ptr<MessagesSeen> m_messages;
};

void TestSaving::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("mounting the small disks these cases need takes root");
    QVERIFY(m_root.isValid());
    m_disk = m_root.filePath(QStringLiteral("disk"));
    m_readOnly = m_root.filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkpath(m_disk) && QDir().mkpath(m_readOnly));
    const QString mount = QStringLiteral("mount");
    QVERIFY(run(mount, {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=1m"),
                        QStringLiteral("tmpfs"), m_disk}));
    QVERIFY(run(mount, {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=1m"),
                        QStringLiteral("tmpfs"), m_readOnly}));
    QVERIFY(writeBytes(m_readOnly + QStringLiteral("/table.csv"), OldBytes));
    QVERIFY(writeBytes(m_readOnly + QStringLiteral("/table.pdf"), OldBytes));
    QVERIFY(run(mount, {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_readOnly}));
}

void TestSaving::cleanupTestCase()
{
    for (const QString &disk : {m_disk, m_readOnly})
        if (!disk.isEmpty())
            run(QStringLiteral("umount"), {disk});
}

void TestSaving::init()
{
    m_messages = std::make_unique<MessagesSeen>();
}

void TestSaving::cleanup()
{
    m_messages.reset();
    QDir disk(m_disk);
    for (const QFileInfo &entry : disk.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

bool TestSaving::prepare(const QString &before, const QString &path)
{
    const QString device = m_disk + QStringLiteral("/null");
    const QString old = m_disk + QStringLiteral("/old");
    // A null device of the test's own, so that a save that replaced it
    // would replace nothing of the system's.
    const auto makeDevice = [](const QString &at) {
        return ::mknod(QFile::encodeName(at).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    };
    if (before.isEmpty())
        return true;
    if (before == u"file")
        return writeBytes(path, OldBytes);
    if (before == u"link to file")
        return writeBytes(old, OldBytes) && QFile::link(old, path);
    if (before == u"device")
        return makeDevice(path);
    if (before == u"link to device")
        return makeDevice(device) && QFile::link(device, path);
    if (before == u"folder")
        return QDir().mkdir(path);
    if (before == u"fifo")
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    return false;
}

void TestSaving::savedFileIsWholeOrTheOldOneStays_data()
{
    QTest::addColumn<QString>("folder"); // "disk" or "read-only"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason"); // empty when the save succeeds

    const QString disk = QStringLiteral("disk"), readOnly = QStringLiteral("read-only");
    const QString csv = QStringLiteral("table.csv"), pdf = QStringLiteral("table.pdf");
    const QString file = QStringLiteral("file"), nothing;

    QTest::newRow("a new CSV is written whole") << disk << csv << nothing << false << false << QString();
    QTest::newRow("a new PDF is written whole") << disk << pdf << nothing << true << false << QString();
    QTest::newRow("an old CSV is replaced whole") << disk << csv << file << false << false << QString();
    QTest::newRow("an old PDF is replaced whole") << disk << pdf << file << true << false << QString();
    QTest::newRow("a link to a file: the file it names is replaced")
        << disk << csv << QStringLiteral("link to file") << false << false << QString();

    QTest::newRow("full disk: the old CSV stays") << disk << csv << file << false << true << NoSpace;
    QTest::newRow("full disk: the old PDF stays") << disk << pdf << file << true << true << NoSpace;
    QTest::newRow("full disk: no new CSV is left") << disk << csv << nothing << false << true << NoSpace;
    QTest::newRow("full disk: no new PDF is left") << disk << pdf << nothing << true << true << NoSpace;

    QTest::newRow("read-only disk: a new file") << readOnly << QStringLiteral("new.csv") << nothing << false << false
                                                << ReadOnly;
    QTest::newRow("read-only disk: its CSV stays") << readOnly << csv << QStringLiteral("old") << false << false
                                                   << ReadOnly;
    QTest::newRow("read-only disk: its PDF stays") << readOnly << pdf << QStringLiteral("old") << true << false
                                                   << ReadOnly;

    QTest::newRow("a link to a character device") << disk << csv << QStringLiteral("link to device") << false
                                                  << false << NotAFile;
    QTest::newRow("a character device") << disk << pdf << QStringLiteral("device") << true << false << NotAFile;
    QTest::newRow("a folder") << disk << csv << QStringLiteral("folder") << false << false << NotAFile;
    QTest::newRow("a fifo") << disk << pdf << QStringLiteral("fifo") << true << false << NotAFile;

    QTest::newRow("a name of 300 letters") << disk << QString(300, u'a') + QStringLiteral(".csv") << nothing
                                           << false << false << NameTooLong;
    QTest::newRow("an Arabic name of 130 letters, 260 bytes")
        << disk << QString(130, u'س') + QStringLiteral(".pdf") << nothing << true << false << NameTooLong;
    QTest::newRow("a folder that is not there") << disk << QStringLiteral("gone/table.csv") << nothing << false
                                                << false << NoFolder;
}

void TestSaving::savedFileIsWholeOrTheOldOneStays()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(bool, pdf);
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);

    const QString place = folder == u"disk" ? m_disk : m_readOnly;
    const QString path = place + u'/' + name;
    if (folder == u"disk" && !prepare(before, path))
        QSKIP(qPrintable(QStringLiteral("could not make %1 at %2").arg(before, path)));
    if (fullDisk)
        QVERIFY(fillDisk(m_disk));
    const QString kind = kindAt(path);
    const QByteArray old = kind == u"file" ? bytesOf(path) : QByteArray();
    const QStringList entries = QDir(place).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    const bool written = saving::writeOrTell(nullptr, path, saving::fileOf(smallTable(), pdf ? saving::Format::Pdf
                                                                                                : saving::Format::Csv));

    if (reason.isEmpty()) {
        QVERIFY(written);
        QCOMPARE(m_messages->shown.size(), 0);
        // Written through a link, the link stays a link.
        QCOMPARE(kindAt(path), before == u"link to file" ? QStringLiteral("link") : QStringLiteral("file"));
        const QString missing = missingFromSaved(path, pdf);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        return;
    }
    QVERIFY(!written);
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].text, expectedMessage(reason, path));
    // Whatever stood at the name stands there as it was, and nothing was
    // left beside it.
    QCOMPARE(kindAt(path), kind);
    QCOMPARE(bytesOf(path), old);
    QCOMPARE(QDir(place).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), entries);
}

void TestSaving::tableSavedFromTheWindowSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason");

    QTest::newRow("over an old file on a full disk, Yes to replacing it")
        << QStringLiteral("table.csv") << true << NoSpace;
    // Qt's own dialog would keep such a name to itself, its Save doing
    // nothing.
    QTest::newRow("a name of 300 letters") << QString(300, u'a') + QStringLiteral(".csv") << false << NameTooLong;
}

// Saving the step table from its menu as the user does it: the old file
// stays and the message says why.
void TestSaving::tableSavedFromTheWindowSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);

    const auto window = drive::openMainWindow(drive::in1448());
    const QString path = m_disk + u'/' + name;
    std::deque<ModalAnswers::Step> steps{saveAs(path, nullptr)};
    if (fullDisk) {
        QVERIFY(writeBytes(path, OldBytes));
        QVERIFY(fillDisk(m_disk));
        steps.push_back(yes());
    }

    auto *stepList = control<QListWidget>(window.get(), QStringLiteral("List3(0)"));
    QVERIFY(stepList);
    auto *save = stepList->findChild<QAction *>(QStringLiteral("SaveTable"));
    QVERIFY(save);
    const ModalAnswers answers(std::move(steps));
    save->trigger();
    QVERIFY2(answers.done(), qPrintable(answers.seen().join(u' ')));

    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].text, expectedMessage(reason, path));
    QCOMPARE(bytesOf(path), fullDisk ? OldBytes : QByteArray());
}

void TestSaving::printToFileSavesWholeOrSaysWhy_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a new file is written whole") << QString() << false << QString();
    QTest::newRow("full disk: the old file stays") << QStringLiteral("file") << true << NoSpace;
    QTest::newRow("full disk: no new file is left") << QString() << true << NoSpace;
    QTest::newRow("a link to a character device") << QStringLiteral("link to device") << false << NotAFile;
}

// The preview's Print, then the print dialog's "print to file" with the
// file's name, and Yes to replacing a file that is there.
void TestSaving::printToFileSavesWholeOrSaysWhy()
{
    QFETCH(QString, before);
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);

    const QString path = m_disk + QStringLiteral("/printed.pdf");
    if (!prepare(before, path))
        QSKIP(qPrintable(QStringLiteral("could not make %1 at %2").arg(before, path)));
    if (fullDisk)
        QVERIFY(fillDisk(m_disk));
    const QString kind = kindAt(path);
    const QByteArray old = kind == u"file" ? bytesOf(path) : QByteArray();
    const QStringList entries = QDir(m_disk).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    std::deque<ModalAnswers::Step> steps{
        {QStringLiteral("PrintPreview"),
         [](QDialog *preview) {
             const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
             for (QAction *action : preview->findChildren<QAction *>())
                 if (action->text() == print)
                     action->trigger();
         }},
        {QStringLiteral("QPrintDialog"), [path](QDialog *dialog) {
             const QString toFile = QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
             for (auto *printers : dialog->findChildren<QComboBox *>())
                 if (const int entry = printers->findText(toFile); entry >= 0)
                     printers->setCurrentIndex(entry);
             auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
             if (!name) {
                 dialog->reject();
                 return;
             }
             name->setText(path);
             dialog->accept();
         }}};
    const ModalAnswers answers(std::move(steps));
    print::preview(nullptr, print::tablePages(smallTable()), QStringLiteral("table.pdf"), QPrinterInfo());
    QVERIFY2(answers.done(), qPrintable(answers.seen().join(u' ')));

    if (reason.isEmpty()) {
        QCOMPARE(m_messages->shown.size(), 0);
        const QString missing = missingFromSaved(path, true);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        return;
    }
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].text, expectedMessage(reason, path));
    QCOMPARE(kindAt(path), kind);
    QCOMPARE(bytesOf(path), old);
    QCOMPARE(QDir(m_disk).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), entries);
}

QTEST_MAIN(TestSaving)
#include "tst_ui_saving.moc"
