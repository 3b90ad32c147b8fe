// The saved-game file on a real disk: replaced whole or not at all.
#include <QTest>

#include <ctime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <optional>
#include <thread>

#include <endian.h>
#include <fcntl.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "qt/saved_game/qt_saved_game_file.h"
#include "support/layouts.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What stands at `path` itself, a link not followed.
mode_t typeAt(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// A node like /dev/null's at `path`; only root may make one.
bool makeNullDevice(const QString &path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

// A listening Unix socket at `path`, closed again when the test ends.
struct SocketAt {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    explicit SocketAt(const QString &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::copy(name.begin(), name.end(), address.sun_path);
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    }
    ~SocketAt() { ::close(fd); }
};

// Lets this process write files of at most `bytes`, as a nearly full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        keepRunningWhenFilesGrowTooLarge();  // as the game does at start-up
        getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

mode_t modeAt(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

uid_t ownerOf(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_uid : uid_t(-1);
}

void writeFile(const QString &path, const std::string &text, mode_t mode)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(text));
    file.close();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

// Sets the file's times a minute back: no longer new, as a save's leftover from an earlier run.
void makeOld(const QString &path)
{
    timespec times[2] {};
    times[0].tv_sec = times[1].tv_sec = ::time(nullptr) - 60;
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// An access list as the kernel stores it in a file's attribute.
std::string accessList(std::initializer_list<posix_acl_xattr_entry> entries)
{
    const posix_acl_xattr_header header{htole32(POSIX_ACL_XATTR_VERSION)};
    std::string list(reinterpret_cast<const char *>(&header), sizeof header);
    for (posix_acl_xattr_entry entry : entries) {
        entry = {htole16(entry.e_tag), htole16(entry.e_perm), htole32(entry.e_id)};
        list.append(reinterpret_cast<const char *>(&entry), sizeof entry);
    }
    return list;
}

std::string accessListAt(const QString &path)
{
    std::string list(4096, '\0');
    const ssize_t size = ::lgetxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", list.data(), list.size());
    list.resize(size > 0 ? std::size_t(size) : 0);
    return list;
}

// Puts this process in a mount namespace of its own, where it may mount: as root directly,
// otherwise as the same user inside a user namespace. Its mounts never reach the system's.
bool inOwnMountNamespace()
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    const auto put = [](const char *file, const std::string &text) {
        const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
        const bool done = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
        if (fd >= 0)
            ::close(fd);
        return done;
    };
    if (uid != 0 && !(put("/proc/self/setgroups", "deny") && put("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1")
                      && put("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1")))
        return false;
    // In a chroot "/" is no mount of its own, but /proc, mounted over here, is.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        || ::mount(nullptr, "/proc", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

constexpr uid_t kNobody = 65534;

// While it lives, files are checked and made as an ordinary player's: as such a user when the
// tests run as root (who may write any file), the folder and its files handed to that user.
class AsAPlayer {
public:
    explicit AsAPlayer(const QString &folder)
    {
        if (::geteuid() != 0)
            return;
        QStringList entries = filesIn(folder);
        entries.append(QStringLiteral("."));
        for (const QString &entry : entries)
            QCOMPARE(::lchown(QFile::encodeName(QDir(folder).filePath(entry)).constData(), kNobody, kNobody), 0);
        QCOMPARE(::setegid(kNobody), 0);
        QCOMPARE(::seteuid(kNobody), 0);
        m_changed = true;
    }
    ~AsAPlayer()
    {
        if (m_changed && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("could not become root again");
    }
    uid_t uid() const { return m_changed ? kNobody : ::geteuid(); }

private:
    bool m_changed = false;
};

// The umask for one test.
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

// The system's calls, with the unnamed file refused as a filesystem without it refuses it.
SaveCalls withoutUnnamedFiles()
{
    SaveCalls calls = systemSaveCalls();
    calls.openUnnamed = [](int, mode_t) {
        errno = EOPNOTSUPP;
        return -1;
    };
    return calls;
}

}  // namespace

Q_DECLARE_METATYPE(trabadillo::SaveCalls)

namespace {

// Rows for a test on a filesystem with unnamed files, and on one without them.
void bothKindsOfFilesystem()
{
    QTest::addColumn<SaveCalls>("calls");
    QTest::newRow("unnamed until whole") << systemSaveCalls();
    QTest::newRow("named from the start") << withoutUnnamedFiles();
}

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
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Trabadillo.ini"});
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
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Trabadillo.ini"});
    }

    // A link in the file's place is replaced by the saved game, as a file is, and what it
    // points to stays as it was (nothing is made where a dangling one points); a FIFO, socket
    // or device is refused and stays exactly as it was.
    void savesReplaceLinksAndRefuseSpecialFiles_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("saved");
        QTest::newRow("a link to a file in another folder") << "link" << true;
        QTest::newRow("a link to a device") << "device link" << true;
        QTest::newRow("a dangling link") << "dangling link" << true;
        QTest::newRow("a FIFO") << "fifo" << false;
        QTest::newRow("a socket") << "socket" << false;
        QTest::newRow("a device") << "device" << false;
    }
    void savesReplaceLinksAndRefuseSpecialFiles()
    {
        QFETCH(QString, what);
        QFETCH(bool, saved);
        QTemporaryDir dir, elsewhere;
        const QString path = dir.filePath("Trabadillo.ini");
        const QString target = elsewhere.filePath("precious");
        std::unique_ptr<SocketAt> socket;
        if (what == "link") {
            QFile precious(target);
            QVERIFY(precious.open(QIODevice::WriteOnly));
            precious.write(QByteArray::fromStdString(kSolvedFile));
            precious.close();
            QVERIFY(QFile::link(target, path));
        } else if (what == "device link") {
            if (!makeNullDevice(target))
                QSKIP("making a device node needs root");
            QVERIFY(QFile::link(target, path));
        } else if (what == "dangling link") {
            QVERIFY(QFile::link(target, path));
        } else if (what == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (what == "socket") {
            socket = std::make_unique<SocketAt>(path);
        } else if (!makeNullDevice(path)) {
            QSKIP("making a device node needs root");
        }
        const mode_t before = typeAt(path);
        const mode_t targetBefore = typeAt(target);

        QCOMPARE(QtSavedGameFile(path).replace(kStartLayoutFile), saved);
        QCOMPARE(typeAt(path), saved ? S_IFREG : before);
        if (saved)
            QCOMPARE(contentsOf(path), QByteArray::fromStdString(kStartLayoutFile));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{"Trabadillo.ini"});
        QCOMPARE(typeAt(target), targetBefore);
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(),
                 targetBefore ? 1 : 0);
        if (what == "link")
            QCOMPARE(contentsOf(target), QByteArray::fromStdString(kSolvedFile));
    }

    // Another process swaps the name between a file and a link to a file elsewhere as fast
    // as it can while the game saves: the file elsewhere is never written.
    void aLinkSwappedInDuringSavesIsNeverFollowed()
    {
        QTemporaryDir dir, elsewhere;
        const QByteArray path = QFile::encodeName(dir.filePath("Trabadillo.ini"));
        const QByteArray link = QFile::encodeName(dir.filePath("link"));
        const QByteArray file = QFile::encodeName(dir.filePath("file"));
        const QString target = elsewhere.filePath("precious");
        QFile precious(target);
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.write(QByteArray::fromStdString(kSolvedFile));
        precious.close();

        std::atomic<bool> stop = false;
        std::thread swapper([&] {
            for (unsigned i = 0; !stop; ++i) {
                if (i % 2) {
                    if (::symlink(QFile::encodeName(target).constData(), link.constData()) == 0)
                        ::rename(link.constData(), path.constData());
                } else {
                    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                    ::close(fd);
                    ::rename(file.constData(), path.constData());
                }
            }
        });
        QtSavedGameFile saves(dir.filePath("Trabadillo.ini"));
        int done = 0;
        for (int i = 0; i < 200; ++i)
            done += saves.replace(kStartLayoutFile);
        stop = true;
        swapper.join();
        QCOMPARE(contentsOf(target), QByteArray::fromStdString(kSolvedFile));
        QCOMPARE(typeAt(target), mode_t(S_IFREG));
        QCOMPARE(done, 200);  // each took the name, whatever stood there
    }

    // A FIFO would wait for a writer, or for the rest of what a writer sends: the read is
    // refused at once, as is anything else but a regular file, which a link may lead to.
    void readsOnlyRegularFilesAndNeverWaits()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!QtSavedGameFile(fifo).read(4097));
        {
            // A writer that has sent part of a file and waits.
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
            QVERIFY(writer >= 0);
            QCOMPARE(::write(writer, "120,120\r\n", 9), ssize_t(9));
            QVERIFY(!QtSavedGameFile(fifo).read(4097));
            ::close(writer);
        }
        QVERIFY(clock.elapsed() < 5000);
        const SocketAt socket(dir.filePath("socket"));
        QVERIFY(!QtSavedGameFile(dir.filePath("socket")).read(4097));
        QVERIFY(!QtSavedGameFile(dir.path()).read(4097));
        QVERIFY(!QtSavedGameFile("/dev/zero").read(4097));

        const QString real = dir.filePath("real.ini");
        QVERIFY(QtSavedGameFile(real).replace(kSolvedFile));
        QVERIFY(QFile::link(real, dir.filePath("Trabadillo.ini")));
        QCOMPARE(QtSavedGameFile(dir.filePath("Trabadillo.ini")).read(4097), std::optional(kSolvedFile));
    }

    // What stood at the name, and what is left there after a save: the permission bits of an
    // old file and never its special ones; a file the player made read-only stays as it is.
    void whatIsLeftAtTheName_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<mode_t>("before");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<mode_t>("after");
        QTest::newRow("the player's private file") << "file" << mode_t(0600) << true << mode_t(0600);
        QTest::newRow("a file for everyone to read") << "file" << mode_t(0644) << true << mode_t(0644);
        QTest::newRow("the player's read-only file") << "file" << mode_t(0444) << false << mode_t(0444);
        QTest::newRow("another user's 6777 file, saved by root") << "other's" << mode_t(06777) << true << mode_t(0777);
        QTest::newRow("a link") << "link" << mode_t(0) << true << mode_t(0644);
    }
    void whatIsLeftAtTheName()
    {
        QFETCH(QString, what);
        QFETCH(mode_t, before);
        QFETCH(bool, saved);
        QFETCH(mode_t, after);
        if (what == "other's" && ::geteuid() != 0)
            QSKIP("another user's file is there only for root");
        const Umask ordinary(022);
        QTemporaryDir dir, elsewhere;
        const QString path = dir.filePath("Trabadillo.ini");
        const QString target = elsewhere.filePath("precious");
        if (what == "link") {
            writeFile(target, kSolvedFile, 0600);
            QVERIFY(QFile::link(target, path));
        } else {
            writeFile(path, kSolvedFile, before);
        }
        if (what == "other's") {
            QCOMPARE(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), before), 0);  // chown clears set-uid
        }
        uid_t player = ::geteuid();
        {
            std::optional<AsAPlayer> player_;
            if (what != "other's") {
                player_.emplace(dir.path());
                player = player_->uid();
            }
            QCOMPARE(QtSavedGameFile(path).replace(kStartLayoutFile), saved);
        }
        QCOMPARE(typeAt(path), mode_t(S_IFREG));
        QCOMPARE(modeAt(path), after);
        QCOMPARE(contentsOf(path), QByteArray::fromStdString(saved ? kStartLayoutFile : kSolvedFile));
        QCOMPARE(ownerOf(path), saved ? player : what == "other's" ? kNobody : player);
        QCOMPARE(filesIn(dir.path()), QStringList{"Trabadillo.ini"});
        if (what == "link")
            QCOMPARE(contentsOf(target), QByteArray::fromStdString(kSolvedFile));
    }

    // Where the filesystem has no modes (FAT answers ENOSYS, others EPERM or ENOTSUP), the old
    // file's mode cannot be kept: every save goes through all the same.
    void savesWhereModesCannotChange_data()
    {
        QTest::addColumn<int>("error");
        QTest::newRow("ENOSYS") << ENOSYS;
        QTest::newRow("EPERM") << EPERM;
        QTest::newRow("ENOTSUP") << ENOTSUP;
    }
    void savesWhereModesCannotChange()
    {
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("Trabadillo.ini");
        SaveCalls calls = systemSaveCalls();
        int refused = 0;
        calls.chmod = [&](int, mode_t) {
            ++refused;
            errno = error;
            return -1;
        };
        QtSavedGameFile file(path, calls);
        for (const std::string &game : {kSolvedFile, kStartLayoutFile, kSolvedFile})
            QVERIFY(file.replace(game));
        QCOMPARE(refused, 2);  // asked of every save but the first, which had no old file
        QCOMPARE(contentsOf(path), QByteArray::fromStdString(kSolvedFile));
        QCOMPARE(filesIn(dir.path()), QStringList{"Trabadillo.ini"});
    }

    // Nobody can read a private game through the file that replaces it: at no point while it
    // is written is that file readable by more than the old one was, with an unnamed file or
    // a named one.
    void theNewFileIsNeverWiderThanTheOld_data()
    {
        bothKindsOfFilesystem();
    }
    void theNewFileIsNeverWiderThanTheOld()
    {
        QFETCH(SaveCalls, calls);
        const Umask none(0);
        QTemporaryDir dir;
        const QString path = dir.filePath("Trabadillo.ini");
        writeFile(path, kSolvedFile, 0600);
        std::vector<mode_t> seen;
        const auto look = [&seen](int fd) {
            struct stat status {};
            if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
                seen.push_back(status.st_mode & 07777);
        };
        SaveCalls watched = calls;
        watched.chmod = [&](int fd, mode_t mode) {
            look(fd);
            const int result = calls.chmod(fd, mode);
            look(fd);
            return result;
        };
        watched.sync = [&](int fd) {
            look(fd);
            return calls.sync(fd);
        };
        QVERIFY(QtSavedGameFile(path, watched).replace(kStartLayoutFile));
        QCOMPARE(seen.size(), 3u);
        for (mode_t mode : seen)
            QCOMPARE(mode, mode_t(0600));
        QCOMPARE(modeAt(path), mode_t(0600));
    }

    // A save killed part way leaves nothing where the filesystem has unnamed files; where it
    // has not, it leaves a hidden file that the next run's first save clears once it is no
    // longer new. Another program's files, a hidden file of a game still running and one that
    // another game may have only just made, stay.
    void aSaveCutShortLeavesNothingForLong()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Trabadillo.ini");
        QVERIFY(QtSavedGameFile(path).replace(kSolvedFile));
        const auto killedWhileSaving = [&path](SaveCalls calls) {
            const pid_t child = ::fork();
            if (child == 0) {
                calls.sync = [](int) { return ::raise(SIGKILL); };
                QtSavedGameFile(path, calls).replace(kStartLayoutFile);
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        };
        QVERIFY(killedWhileSaving(systemSaveCalls()));
        QCOMPARE(filesIn(dir.path()), QStringList{"Trabadillo.ini"});
        QVERIFY(killedWhileSaving(withoutUnnamedFiles()));
        const QStringList leftover = filesIn(dir.path()).filter(QRegularExpression("^\\."));
        QCOMPARE(leftover.size(), 1);
        QVERIFY(QtSavedGameFile(path).replace(kSolvedFile));
        QCOMPARE(filesIn(dir.path()).size(), 2);  // as new as a file another game has just made
        makeOld(dir.filePath(leftover[0]));

        const char *others[] = {".Trabadillo.ini.swp", ".Trabadillo.ini.12x.3", ".Trabadillo.ini.12.bak", ".Trabadillo.ini.12.3x"};
        for (const char *other : others) {
            writeFile(dir.filePath(other), "", 0600);
            makeOld(dir.filePath(other));
        }
        writeFile(dir.filePath(".Trabadillo.ini.1.1"), "", 0600);
        makeOld(dir.filePath(".Trabadillo.ini.1.1"));
        writeFile(dir.filePath(".Trabadillo.ini.1.2"), "", 0600);
        // Another user's, under the game's own pattern and old: theirs to clean, never ours.
        const bool othersCanBeMade = ::geteuid() == 0;
        if (othersCanBeMade) {
            writeFile(dir.filePath(".Trabadillo.ini.7.7"), "", 0600);
            QCOMPARE(::chown(QFile::encodeName(dir.filePath(".Trabadillo.ini.7.7")).constData(), kNobody, kNobody), 0);
            makeOld(dir.filePath(".Trabadillo.ini.7.7"));
        }
        const int running = ::open(QFile::encodeName(dir.filePath(".Trabadillo.ini.1.1")).constData(), O_RDONLY);
        QCOMPARE(::flock(running, LOCK_EX), 0);  // as a game that saves there now holds it
        QtSavedGameFile nextRun(path);
        QVERIFY(nextRun.replace(kStartLayoutFile));
        ::close(running);
        QStringList kept{".Trabadillo.ini.1.1", ".Trabadillo.ini.1.2", ".Trabadillo.ini.12.3x", ".Trabadillo.ini.12.bak",
                         ".Trabadillo.ini.12x.3", ".Trabadillo.ini.swp", "Trabadillo.ini"};
        if (othersCanBeMade)
            kept.insert(5, ".Trabadillo.ini.7.7");
        QCOMPARE(filesIn(dir.path()), kept);
        QCOMPARE(contentsOf(path), QByteArray::fromStdString(kStartLayoutFile));

        // Looked for once a run: a folder of many names costs the first save only.
        makeOld(dir.filePath(".Trabadillo.ini.1.2"));
        QVERIFY(nextRun.replace(kSolvedFile));
        QCOMPARE(filesIn(dir.path()), kept);
        QVERIFY(QtSavedGameFile(path).replace(kSolvedFile));
        QStringList stillThere{".Trabadillo.ini.12.3x", ".Trabadillo.ini.12.bak", ".Trabadillo.ini.12x.3",
                               ".Trabadillo.ini.swp", "Trabadillo.ini"};
        if (othersCanBeMade)
            stillThere.insert(3, ".Trabadillo.ini.7.7");
        QCOMPARE(filesIn(dir.path()), stillThere);
    }

    // A save in a folder of 200,000 names, a fifth of them under the game's hidden pattern,
    // costs what it costs in an empty folder: the folder is read at the first save of a run
    // only. Both times are printed.
    void aBigFolderCostsNoMoreThanAnEmptyOne()
    {
        QTemporaryDir empty, big;
        // Names of a few files, within the links a file may have on ext4.
        QByteArrayList others;
        for (int n = 0; n < 4; ++n) {
            others.append(QFile::encodeName(big.filePath(QString("other-%1").arg(n))));
            writeFile(QFile::decodeName(others.back()), "", 0600);
        }
        for (int n = 0; n < 200'000; ++n) {
            const QString name = n % 5 ? QString("partida-%1").arg(n) : QString(".Trabadillo.ini.%1.1").arg(n);
            QCOMPARE(::link(others[n % 4].constData(), QFile::encodeName(big.filePath(name)).constData()), 0);
        }
        const auto ms = [](qint64 nanoseconds) { return double(nanoseconds) / 1e6; };
        // The processor time this thread spends, the kernel's work for it included: what reading
        // a folder again would cost, and what the rest of a busy machine leaves alone.
        const auto spent = [] {
            timespec now{};
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
        };
        const auto medianSave = [&spent](const QString &folder) {
            QtSavedGameFile file(QDir(folder).filePath("Trabadillo.ini"));
            const qint64 firstStart = spent();
            file.replace(kSolvedFile);
            const qint64 firstTime = spent() - firstStart;
            std::vector<qint64> times;
            for (int n = 0; n < 15; ++n) {
                const qint64 start = spent();
                file.replace(n % 2 ? kSolvedFile : kStartLayoutFile);
                times.push_back(spent() - start);
            }
            std::nth_element(times.begin(), times.begin() + 7, times.end());
            return std::pair(firstTime, times[7]);
        };
        const auto [emptyFirst, emptyTime] = medianSave(empty.path());
        const auto [bigFirst, bigTime] = medianSave(big.path());
        qInfo("a save: %.2f ms of processor time in an empty folder, %.2f ms among 200,000 names (first saves: %.2f ms, %.2f ms)",
              ms(emptyTime), ms(bigTime), ms(emptyFirst), ms(bigFirst));
        QVERIFY2(bigTime < 3 * emptyTime + 10'000'000, "a save in a big folder reads it again");
    }

    // Two copies of the game saving into one folder, the first slowed for a minute just before
    // its file takes the name while the second saves: both saves succeed.
    void twoCopiesSavingIntoOneFolder_data()
    {
        bothKindsOfFilesystem();
    }
    void twoCopiesSavingIntoOneFolder()
    {
        QFETCH(SaveCalls, calls);
        QTemporaryDir dir;
        const QString path = dir.filePath("Trabadillo.ini");
        QVERIFY(QtSavedGameFile(path).replace(kSolvedFile));
        bool otherSaved = false;
        SaveCalls slowed = calls;
        slowed.rename = [&](int folder, const char *from, const char *to) {
            makeOld(dir.filePath(QFile::decodeName(from)));
            otherSaved = QtSavedGameFile(path, calls).replace(kSolvedFile);
            return calls.rename(folder, from, to);
        };
        QVERIFY(QtSavedGameFile(path, slowed).replace(kStartLayoutFile));
        QVERIFY(otherSaved);
        QCOMPARE(contentsOf(path), QByteArray::fromStdString(kStartLayoutFile));
        QCOMPARE(filesIn(dir.path()), QStringList{"Trabadillo.ini"});
    }

    // Where /proc is a plain folder (a chroot or container without the kernel's), whatever
    // its self/fd/ entries lead to is never linked in: the game's own bytes are saved, and
    // the file they lead to stays as it was, with no second name.
    void aPlantedProcNeverLinksAnotherFile()
    {
        QTemporaryDir dir, elsewhere;
        const QString path = dir.filePath("Trabadillo.ini");
        const QString stranger = elsewhere.filePath("stranger");
        writeFile(stranger, kSolvedFile, 0644);
        const QString planted = elsewhere.filePath("proc");
        QVERIFY(QDir().mkpath(planted + "/self/fd"));
        for (int fd = 0; fd < 256; ++fd)
            QVERIFY(QFile::link(stranger, QString("%1/self/fd/%2").arg(planted).arg(fd)));

        const pid_t child = ::fork();
        if (child == 0) {
            if (!inOwnMountNamespace()
                || ::mount(QFile::encodeName(planted).constData(), "/proc", nullptr, MS_BIND, nullptr) != 0)
                ::_exit(77);
            ::_exit(QtSavedGameFile(path).replace(kStartLayoutFile) ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77)
            QSKIP("no mount namespace of its own for this test here");
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(contentsOf(path), QByteArray::fromStdString(kStartLayoutFile));
        QCOMPARE(contentsOf(stranger), QByteArray::fromStdString(kSolvedFile));
        struct stat status2 {};
        QCOMPARE(::stat(QFile::encodeName(stranger).constData(), &status2), 0);
        QCOMPARE(status2.st_nlink, nlink_t(1));
        QCOMPARE(filesIn(dir.path()), QStringList{"Trabadillo.ini"});
    }

    // A saved game the player shared with another user and group keeps that list; where the new
    // file cannot carry it, the owning group gets no more than the list gave it. Never, not even while the
    // new file is written, can the player's group read it.
    void anAccessListIsKeptOrNarrowed_data()
    {
        QTest::addColumn<bool>("listsCanBeSet");
        QTest::newRow("kept") << true;
        QTest::newRow("refused by the filesystem") << false;
    }
    void anAccessListIsKeptOrNarrowed()
    {
        QFETCH(bool, listsCanBeSet);
        const Umask none(0);
        QTemporaryDir dir;
        const QString path = dir.filePath("Trabadillo.ini");
        writeFile(path, kSolvedFile, 0600);
        constexpr __le32 kNone = __le32(ACL_UNDEFINED_ID);
        // Shared with user 1 and group 1; the owning group itself may do nothing.
        const std::string shared = accessList({{ACL_USER_OBJ, 6, kNone}, {ACL_USER, 4, 1},
                                               {ACL_GROUP_OBJ, 0, kNone}, {ACL_GROUP, 4, 1},
                                               {ACL_MASK, 4, kNone}, {ACL_OTHER, 0, kNone}});
        if (::setxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", shared.data(), shared.size(), 0) != 0)
            QSKIP("this filesystem keeps no access lists");
        QCOMPARE(modeAt(path), mode_t(0640));  // the group bits are now the list's mask

        SaveCalls calls = systemSaveCalls();
        std::vector<mode_t> seen;
        calls.sync = [&](int fd) {
            struct stat status {};
            if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
                seen.push_back(status.st_mode & 07777);
            return ::fsync(fd);
        };
        calls.chmod = [&](int fd, mode_t mode) {
            const int result = ::fchmod(fd, mode);
            struct stat status {};
            ::fstat(fd, &status);
            seen.push_back(status.st_mode & 07777);
            return result;
        };
        if (!listsCanBeSet)
            calls.setAccessList = [](int, const std::string &) {
                errno = EOPNOTSUPP;
                return -1;
            };
        QVERIFY(QtSavedGameFile(path, calls).replace(kStartLayoutFile));
        QCOMPARE(contentsOf(path), QByteArray::fromStdString(kStartLayoutFile));
        QCOMPARE(seen.front(), mode_t(0600));
        QCOMPARE(accessListAt(path), listsCanBeSet ? shared : std::string());
        QCOMPARE(modeAt(path), listsCanBeSet ? mode_t(0640) : mode_t(0600));
    }

    // A folder whose default list names another user gives every new file that entry: a game
    // saved over an old one with no list of its own keeps the old one's rights alone, and that
    // user can open it at no moment of the save. Where the inherited entry cannot be taken
    // away, the save fails and the old game stays.
    void aFoldersDefaultListNeverWidensAnOldGame_data()
    {
        QTest::addColumn<SaveCalls>("calls");
        QTest::addColumn<bool>("saves");
        QTest::newRow("unnamed until whole") << systemSaveCalls() << true;
        QTest::newRow("named from the start") << withoutUnnamedFiles() << true;
        SaveCalls refusing = systemSaveCalls();
        refusing.removeAccessList = [](int) {
            errno = EPERM;
            return -1;
        };
        QTest::newRow("the entry cannot be taken away") << refusing << false;
    }
    void aFoldersDefaultListNeverWidensAnOldGame()
    {
        QFETCH(SaveCalls, calls);
        QFETCH(bool, saves);
        const Umask usual(022);
        QTemporaryDir dir;
        constexpr __le32 kNone = __le32(ACL_UNDEFINED_ID);
        const std::string sharedWithUser1 = accessList({{ACL_USER_OBJ, 7, kNone}, {ACL_USER, 6, 1},
                                                        {ACL_GROUP_OBJ, 5, kNone}, {ACL_MASK, 7, kNone},
                                                        {ACL_OTHER, 0, kNone}});
        if (::setxattr(QFile::encodeName(dir.path()).constData(), "system.posix_acl_default", sharedWithUser1.data(),
                       sharedWithUser1.size(), 0) != 0)
            QSKIP("this filesystem keeps no access lists");
        const QString path = dir.filePath("Trabadillo.ini");
        writeFile(path, kSolvedFile, 0640);
        QVERIFY(::removexattr(QFile::encodeName(path).constData(), "system.posix_acl_access") == 0);
        QCOMPARE(modeAt(path), mode_t(0640));

        // Whenever the new file is open to the save, it gives user 1 nothing.
        bool everOpenToUser1 = false;
        const auto user1Can = [](int fd) {
            std::string list(4096, '\0');
            const ssize_t size = ::fgetxattr(fd, "system.posix_acl_access", list.data(), list.size());
            struct stat status {};
            ::fstat(fd, &status);
            // Any list left on it gives user 1 its entry, up to the mask: the group bits.
            return size > 0 && (status.st_mode & 070) != 0;
        };
        const auto chmodBefore = calls.chmod;
        calls.chmod = [&](int fd, mode_t mode) {
            everOpenToUser1 |= user1Can(fd);
            return chmodBefore(fd, mode);
        };
        const auto syncBefore = calls.sync;
        calls.sync = [&](int fd) {
            struct stat status {};
            if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
                everOpenToUser1 |= user1Can(fd);
            return syncBefore(fd);
        };
        QCOMPARE(QtSavedGameFile(path, calls).replace(kStartLayoutFile), saves);
        QCOMPARE(contentsOf(path), QByteArray::fromStdString(saves ? kStartLayoutFile : kSolvedFile));
        QCOMPARE(accessListAt(path), std::string());
        QCOMPARE(modeAt(path), mode_t(0640));
        QVERIFY(!everOpenToUser1);
        QCOMPARE(filesIn(dir.path()), QStringList{"Trabadillo.ini"});
    }

    // The new game is on the disk before it takes the name: the file is synced whole, and held
    // by the save, while the old game still stands at the name; a failed sync keeps the old game.
    void theNewGameIsOnDiskBeforeItTakesTheName_data()
    {
        bothKindsOfFilesystem();
    }
    void theNewGameIsOnDiskBeforeItTakesTheName()
    {
        QFETCH(SaveCalls, calls);
        QTemporaryDir dir;
        const QString path = dir.filePath("Trabadillo.ini");
        QVERIFY(QtSavedGameFile(path).replace(kSolvedFile));
        int syncedWhole = 0;
        int heldByTheSave = 0;
        SaveCalls watched = calls;
        watched.sync = [&](int fd) {
            struct stat status {};
            if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && std::size_t(status.st_size) == kStartLayoutFile.size()
                && contentsOf(path) == QByteArray::fromStdString(kSolvedFile)) {
                ++syncedWhole;
                // Another game's save, looking for what a killed save left, finds it in use.
                const int other = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY);
                heldByTheSave += ::flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
                ::close(other);
            }
            return calls.sync(fd);
        };
        QVERIFY(QtSavedGameFile(path, watched).replace(kStartLayoutFile));
        QCOMPARE(syncedWhole, 1);
        QCOMPARE(heldByTheSave, 1);

        SaveCalls failing = calls;
        failing.sync = [](int fd) {
            struct stat status {};
            errno = EIO;
            return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? -1 : 0;
        };
        QVERIFY(!QtSavedGameFile(path, failing).replace(kSolvedFile));
        QCOMPARE(contentsOf(path), QByteArray::fromStdString(kStartLayoutFile));
        QCOMPARE(filesIn(dir.path()), QStringList{"Trabadillo.ini"});
    }

    // Links planted at every hidden name a save may try, leading to a file elsewhere: none is
    // followed, and the save takes another name or fails, the file elsewhere untouched.
    void linksAtTheHiddenNamesAreNeverFollowed_data()
    {
        bothKindsOfFilesystem();
    }
    void linksAtTheHiddenNamesAreNeverFollowed()
    {
        QFETCH(SaveCalls, calls);
        QTemporaryDir dir, elsewhere;
        const QString path = dir.filePath("Trabadillo.ini");
        const QString target = elsewhere.filePath("precious");
        writeFile(target, kSolvedFile, 0600);
        QtSavedGameFile file(path, calls);
        QVERIFY(file.replace(kSolvedFile));
        // The game counts its hidden names from 1 as it goes: the first few thousand cover
        // every one that this test's saves can have reached and the hundred a save tries.
        const QString pid = QString::number(::getpid());
        for (int n = 1; n <= 3000; ++n)
            QVERIFY(QFile::link(target, dir.filePath(QString(".Trabadillo.ini.%1.%2").arg(pid).arg(n))));
        const bool saved = file.replace(kStartLayoutFile);
        QCOMPARE(contentsOf(target), QByteArray::fromStdString(kSolvedFile));
        QCOMPARE(typeAt(target), mode_t(S_IFREG));
        QCOMPARE(contentsOf(path), QByteArray::fromStdString(saved ? kStartLayoutFile : kSolvedFile));
        QCOMPARE(typeAt(path), mode_t(S_IFREG));
        QCOMPARE(filesIn(dir.path()).size(), 3001);  // the links stay links, where they were
        for (const QString &name : filesIn(dir.path()))
            QVERIFY(name == "Trabadillo.ini" || typeAt(dir.filePath(name)) == S_IFLNK);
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
