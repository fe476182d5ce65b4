// A settings value (paper-mode flag, password, name) written to its file and
// read back: letter for letter, in any script, or the write says why not.
#include "FuzzSupport.h"

#include "access/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    // In memory where it can be: the fuzzer writes many files a second.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/kw-fuzz-XXXXXX")
                                                                       : QDir::tempPath() + QStringLiteral("/kw-fuzz-XXXXXX"));
    FUZZ_CHECK(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pp"));

    fuzz::Input in(data, size);
    const QString value = in.text(200);
    FUZZ_CHECK(writeValueFile(path, value).isEmpty());
    const std::optional<QString> back = readValueFile(path);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(*back == fuzz::asStoredText(value));
    return 0;
}
