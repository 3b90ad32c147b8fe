// The saved-game file on a real disk: replaced whole or not at all.
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "saved_game/qt_saved_game_file.h"
#include "saved_game/saved_game_texts.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lets this process write files of at most `bytes`, as a nearly full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing the test
        getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

}  // namespace

class TestSavedGameFile : public QObject {
    Q_OBJECT

private slots:
    void replacesAndReadsBackByteForByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Trabadillo.ini");
        QtSavedGameFile file(path);
        QVERIFY(!file.read(4097));
        QVERIFY(file.replace(kSolvedFile));
        QVERIFY(file.replace(kStartLayoutFile));
        QCOMPARE(contentsOf(path), QByteArray::fromStdString(kStartLayoutFile));
        QCOMPARE(file.read(4097), std::optional(kStartLayoutFile));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Trabadillo.ini"});
    }

    void readsNoMoreThanAsked()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Trabadillo.ini");
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(QByteArray(1 << 20, '7'));
        big.close();
        QCOMPARE(QtSavedGameFile(path).read(4097)->size(), 4097u);
    }

    void aFullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Trabadillo.ini");
        QtSavedGameFile file(path);
        QVERIFY(file.replace(kSolvedFile));
        {
            const FileSizeLimit nearlyFull(40);
            QVERIFY(!file.replace(kStartLayoutFile));
        }
        QCOMPARE(contentsOf(path), QByteArray::fromStdString(kSolvedFile));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Trabadillo.ini"});
    }

    void unwritablePlacesFail_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("a directory in the file's place") << "Trabadillo.ini";
        QTest::newRow("a file in the directory's place") << "not-a-directory/Trabadillo.ini";
    }
    void unwritablePlacesFail()
    {
        QFETCH(QString, where);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Trabadillo.ini"));
        QFile blocker(dir.filePath("not-a-directory"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QtSavedGameFile file(dir.filePath(where));
        QVERIFY(!file.replace(kStartLayoutFile));
        QVERIFY(!file.read(4097) || file.read(4097)->empty());
        QVERIFY(QFileInfo(dir.filePath("Trabadillo.ini")).isDir());
    }
};

QTEST_APPLESS_MAIN(TestSavedGameFile)
#include "test_saved_game_file.moc"
