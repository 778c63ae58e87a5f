// Every test program runs in a home of its own, made before main() and removed
// when it ends, whether ctest started it or a developer did from a shell: what
// a test saves (an automatic save at the exit question) or configures (Qt's
// file dialog, the scale) never reaches the caller's home. The programs a test
// starts inherit it.

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstdio>

namespace {

class OwnHome {
public:
    OwnHome() : m_home(QDir::tempPath() + QStringLiteral("/limbasto-test-home.XXXXXX"))
    {
        if (!m_home.isValid()) {
            // Better no test than one in the caller's home.
            std::fprintf(stderr, "no home of its own for the test: %s\n", qPrintable(m_home.errorString()));
            std::abort();
        }
        const QByteArray root = QFile::encodeName(m_home.path());
        qputenv("HOME", root);
        qputenv("XDG_DATA_HOME", root + "/.local/share");
        qputenv("XDG_CONFIG_HOME", root + "/.config");
        qputenv("XDG_CACHE_HOME", root + "/.cache");
        qputenv("XDG_STATE_HOME", root + "/.local/state");
    }

private:
    QTemporaryDir m_home;
};

const OwnHome home;

} // namespace
