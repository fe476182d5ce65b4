// The settings documents: paper-mode flag, password and the candidate's name.
#include "access/SettingsStore.h"
#include "text/Cp1252.h"
#include "drive/DriveMap.h"
#include "text/Rtf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kw;
using namespace Qt::StringLiterals;

namespace {

// The folders of an installation, laid out by hand below a scratch root.
struct Drive {
    // The members must stay in this order: map is built from the scratch path and store from map,
    // so declaring either before dir would hand them an unset path.
    QTemporaryDir dir;
    DriveMap map{dir.path()};
    SettingsStore store{map};

    // Makes the settings folder and the program folder up front, so every write in a test has its
    // parent; the folder-missing row removes the settings folder again.
    Drive()
    {
        // qFatal ends the whole test run, not just the current row, because no test can work
        // without the scratch root.
        if (!dir.isValid())
            qFatal("no scratch folder");
        QDir().mkpath(settings());
        QDir().mkpath(dir.path() + u"/Program Files/Tavik Keywright"_s);
    }
    // The settings folder below the scratch root; tree() snapshots start here.
    QString settings() const { return dir.path() + u"/Tavik/tavik"_s; }
    // The four files where the installation keeps them, spelt out by hand.
    QString flag() const { return settings() + u"/cc"_s; }
    // The password document sits beside the flag file in the settings folder.
    QString password() const { return settings() + u"/pp"_s; }
    // Both name documents lie in the program folder, not the settings folder, so a failed name
    // write is checked against its own snapshot.
    QString firstName() const { return dir.path() + u"/Program Files/Tavik Keywright/firstname.rtf"_s; }
    QString lastName() const { return dir.path() + u"/Program Files/Tavik Keywright/lastname.rtf"_s; }
};

// Lays exact bytes, for files that are not RTF or are cut short; it makes the parent folder first,
// so it can also turn a file path into a folder by writing a file below it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure as well as a failed open, so a test never runs on a
    // half-laid file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Lays a value as a proper RTF document, built with the same writer the round trip checks, so
// reads can be tested apart from the store's own writes.
void writeValue(const QString &path, const QString &value)
{
    writeBytes(path, rtf::write(rtf::Document::fromPlainText(value)));
}

// A missing or unopenable file reads as empty bytes, the same as an empty file; callers that must
// tell these apart check with QFileInfo.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry below a folder, with the bytes of the files: what "unchanged on disk" means here.
QMap<QString, QByteArray> tree(const QString &folder)
{
    // Keys are paths relative to the folder given, so two snapshots of the same folder compare key
    // by key.
    QMap<QString, QByteArray> entries;
    QDir dir(folder);
    // Hidden and System pull in dot files and system-flagged files, so a stray temporary file
    // cannot escape the comparison; NoDotAndDotDot stops the recursion from looping on "." and
    // "..".
    for (const QFileInfo &info : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (info.isDir()) {
            // A folder gets its own key ending in a slash with no bytes, so an empty folder shows
            // up and differs from an empty file of the same name; a folder cc holding keep gives
            // "cc/" and "cc/keep".
            entries.insert(info.fileName() + u'/', QByteArray());
            // The inner keys are prefixed with this folder's name, giving "sub/cc" for a file two
            // levels down.
            const auto inner = tree(info.filePath());
            for (auto it = inner.begin(); it != inner.end(); ++it)
                entries.insert(info.fileName() + u'/' + it.key(), it.value());
        } else {
            entries.insert(info.fileName(), readBytes(info.filePath()));
        }
    }
    return entries;
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name without it; QTest runs
// that slot once per row with a fresh Drive.
class TestSettingsStore : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void onlyExactlyOneIsOn_data();
    void onlyExactlyOneIsOn();
    void flagNeedsAFileInTheSettingsFolder_data();
    void flagNeedsAFileInTheSettingsFolder();
    void password_data();
    void password();
    void nameFilesThatCannotBeRead_data();
    void nameFilesThatCannotBeRead();
    void installedDocumentsReadAsTheirText();
    void failedWriteNamesTheFile_data();
    void failedWriteNamesTheFile();
};

// Values that could be lost on the way through: blanks at either end, 8-bit code page text, line
// breaks, RTF's own control characters and characters the code page cannot hold.
void TestSettingsStore::roundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << QString();
    QTest::newRow("on") << u"1"_s;
    QTest::newRow("off") << u"0"_s;
    QTest::newRow("1 and a blank") << u"1 "_s;
    QTest::newRow("blanks around and inside") << u"  Asha   Devi  "_s;
    QTest::newRow("single blank") << u" "_s;
    QTest::newRow("mixed case") << u"tAvIk123"_s;
    // The expected value is whatever these bytes decode to under cp1252, so the row holds exactly
    // what the code page can express.
    QTest::newRow("bytes above 0x7F") << cp1252::decode("\xD8\x8B\x81");
    QTest::newRow("cp1252 letters") << cp1252::decode("J\xF6rg \xC6\x80\x9F");
    QTest::newRow("line break inside") << u"first\r\nsecond"_s;
    QTest::newRow("line break at the end") << u"1\r\n"_s;
    QTest::newRow("tab") << u"a\tb"_s;
    // Backslashes and braces must come back as text; unescaped, they would end the document early
    // or read back as an escape.
    QTest::newRow("rtf's own characters") << u"{\\par} \\'41"_s;
    // Letters the code page lacks: names in any script, a password with a rupee sign.
    QTest::newRow("Polish name") << u"\u0141ukasz"_s;
    QTest::newRow("Unicode Devanagari") << u"\u0930\u093E\u092E"_s;
    QTest::newRow("rupee sign") << u"\u20B9abc"_s;
    // Both characters lie above U+FFFF, so each is a surrogate pair in QString and must survive
    // the writer as one character.
    QTest::newRow("beyond the first 65,536") << u"\U0001D400\U00020B9F"_s;
}

// Writes each value through the store, reads it back through the store, then checks the files
// themselves so a store that only cached values would fail.
void TestSettingsStore::roundTrip()
{
    QFETCH(QString, value);
    Drive d;
    // A const reference: the write methods are callable on a const store.
    const SettingsStore &store = d.store;
    // Something longer was there before: a write replaces, never appends.
    const QString before = u"an earlier and much longer value"_s;
    // Success is an empty error text; any other text is the error, as failedWriteNamesTheFile
    // checks.
    QVERIFY(store.writePaperModeFlag(before).isEmpty());
    QVERIFY(store.writePassword(before).isEmpty());
    QVERIFY(store.writeCandidateName({before, before}).isEmpty());

    QCOMPARE(store.writePaperModeFlag(value), QString());
    QCOMPARE(store.readPaperModeFlag(), value);

    QCOMPARE(store.writePassword(value), QString());
    // A password that was written must read back as present even when it is empty, which the
    // "empty" row proves.
    const std::optional<QString> password = store.readPassword();
    QVERIFY(password.has_value());
    QCOMPARE(*password, value);

    // A different last name shows that the two files are not swapped.
    const QString last = value + u"-last"_s;
    // Braced order is first name, then last name.
    QCOMPARE(store.writeCandidateName({value, last}), QString());
    const CandidateName name = store.readCandidateName();
    QCOMPARE(name.first, value);
    QCOMPARE(name.last, last);

    // Each value is an RTF document in its own file where the installation keeps it.
    for (const QString &path : {d.flag(), d.password(), d.firstName(), d.lastName()}) {
        // Reads the bytes on disk rather than going through the store, so the check holds for any
        // way the store reads.
        const QByteArray bytes = readBytes(path);
        QVERIFY2(bytes.startsWith("{\\rtf"), qPrintable(path));
    }
    bool ok = false;
    // Parsing the last-name file apart from the store shows the last name landed in lastname.rtf
    // and not in firstname.rtf.
    QCOMPARE(rtf::plainText(readBytes(d.lastName()), &ok), last);
    QVERIFY(ok);
}

// Only the exact text "1" counts as on; a blank, a line break or a leading zero make it off.
void TestSettingsStore::onlyExactlyOneIsOn_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << u"1"_s << true;
    QTest::newRow("0") << u"0"_s << false;
    QTest::newRow("1 and a blank") << u"1 "_s << false;
    QTest::newRow("blank and 1") << u" 1"_s << false;
    QTest::newRow("1 and a line break") << u"1\r\n"_s << false;
    QTest::newRow("01") << u"01"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestSettingsStore::onlyExactlyOneIsOn()
{
    QFETCH(QString, flag);
    Drive d;
    // The flag is laid by hand, so the read is tested apart from writePaperModeFlag.
    writeValue(d.flag(), flag);
    const QString read = d.store.readPaperModeFlag();
    // The store hands back the text as found, untrimmed: "1 " reads as "1 ", and deciding on or
    // off is left to the caller.
    QCOMPARE(read, flag);
    // QTEST compares this bool with the "on" column of the row.
    QTEST(read == u"1"_s, "on");
}

// Every state but the last must read as an empty flag, not as "0" or an error.
void TestSettingsStore::flagNeedsAFileInTheSettingsFolder_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder missing") << u"missing"_s << QString();
    QTest::newRow("only a dot file") << u"dot"_s << QString();
    QTest::newRow("cc only in a sub-folder") << u"sub"_s << QString();
    QTest::newRow("pp there, cc missing") << u"no cc"_s << QString();
    QTest::newRow("cc not RTF") << u"plain"_s << QString();
    QTest::newRow("cc a folder") << u"cc folder"_s << QString();
    QTest::newRow("cc holding 1") << u"on"_s << u"1"_s;
}

void TestSettingsStore::flagNeedsAFileInTheSettingsFolder()
{
    QFETCH(QString, state);
    Drive d;
    // Removes the settings folder itself, so the store must cope with its own folder being absent.
    if (state == u"missing"_s) {
        QVERIFY(QDir(d.settings()).removeRecursively());
    } else if (state == u"dot"_s) {
        // Only a file named exactly cc counts; .cc beside it is ignored.
        writeValue(d.settings() + u"/.cc"_s, u"1"_s);
    } else if (state == u"sub"_s) {
        writeValue(d.settings() + u"/sub/cc"_s, u"1"_s);
    } else if (state == u"no cc"_s) {
        writeValue(d.password(), u"tavik123"_s);
    } else if (state == u"plain"_s) {
        // The raw byte "1" without an RTF wrapper reads as no flag at all.
        writeBytes(d.flag(), "1");
    } else if (state == u"cc folder"_s) {
        // The password file keeps the folder non-empty, so the only thing wrong is that cc is a
        // folder, even though it holds a valid cc inside.
        writeValue(d.password(), u"tavik123"_s);
        writeValue(d.flag() + u"/cc"_s, u"1"_s);
    } else {
        writeValue(d.flag(), u"1"_s);
    }
    QTEST(d.store.readPaperModeFlag(), "expected");
}

// "readable" false expects no value at all; an empty password is a separate, readable case.
void TestSettingsStore::password_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing") << u"missing"_s << QByteArray() << false << QString();
    QTest::newRow("plain text") << u"file"_s << QByteArray("secret") << false << QString();
    QTest::newRow("empty file") << u"file"_s << QByteArray() << false << QString();
    QTest::newRow("a folder") << u"folder"_s << QByteArray() << false << QString();
    // A valid but empty document is a readable, empty password, unlike an empty file, which is
    // unreadable.
    QTest::newRow("empty document") << u"file"_s << QByteArray("{\\rtf1\\ansi }") << true << QString();
    QTest::newRow("bare document") << u"file"_s << QByteArray("{\\rtf1 secret}") << true << u"secret"_s;
    // An 8-bit hex escape is decoded under the code page the document names.
    QTest::newRow("8-bit escapes") << u"file"_s << QByteArray("{\\rtf1\\ansi\\ansicpg1252 p\\'e4ss}") << true
                                   << u"p\u00e4ss"_s;
    // A file cut short is unreadable, not a shorter password.
    const QByteArray whole = rtf::write(rtf::Document::fromPlainText(u"tavik123"_s));
    // Keeps the document only up to three letters into the password ("tav"), so the text ends
    // mid-word with no closing brace.
    QTest::newRow("cut in the middle") << u"file"_s << whole.left(whole.indexOf("tavik") + 3) << false << QString();
    // Drops only the final byte of an otherwise whole document.
    QTest::newRow("cut before the last brace") << u"file"_s << whole.chopped(1) << false << QString();
}

void TestSettingsStore::password()
{
    QFETCH(QString, state);
    QFETCH(QByteArray, bytes);
    Drive d;
    writeValue(d.flag(), u"0"_s); // the folder is not empty
    // For "missing" nothing is laid, so the settings folder holds only cc.
    if (state == u"file"_s)
        writeBytes(d.password(), bytes);
    else if (state == u"folder"_s)
        QVERIFY(QDir().mkpath(d.password()));
    const std::optional<QString> password = d.store.readPassword();
    QTEST(password.has_value(), "readable");
    // The text is compared only when a value came back; an absent value has nothing to compare.
    if (password)
        QTEST(*password, "expected");
}

// Each name is read on its own: an unreadable file empties only its own half and the other name
// still comes back.
void TestSettingsStore::nameFilesThatCannotBeRead_data()
{
    QTest::addColumn<QString>("first"); // "-" missing, "plain:" a file that is not RTF
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("expectedFirst");
    QTest::addColumn<QString>("expectedLast");
    QTest::newRow("both missing") << u"-"_s << u"-"_s << QString() << QString();
    QTest::newRow("first missing") << u"-"_s << u"Verma"_s << QString() << u"Verma"_s;
    QTest::newRow("last missing") << u"Asha"_s << u"-"_s << u"Asha"_s << QString();
    QTest::newRow("first not RTF") << u"plain:Asha"_s << u"Verma"_s << QString() << u"Verma"_s;
    QTest::newRow("last not RTF") << u"Asha"_s << u"plain:Verma"_s << u"Asha"_s << QString();
}

void TestSettingsStore::nameFilesThatCannotBeRead()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    Drive d;
    // "plain:" writes the rest raw; mid(6) skips the six-character prefix, so "plain:Asha" lays
    // the bytes Asha.
    const auto lay = [](const QString &path, const QString &content) {
        if (content.startsWith(u"plain:"_s))
            writeBytes(path, content.mid(6).toLatin1());
        else if (content != u"-"_s)
            writeValue(path, content);
    };
    lay(d.firstName(), first);
    lay(d.lastName(), last);
    // Names come back as plain strings, not optionals: an unreadable file shows as an empty name.
    const CandidateName name = d.store.readCandidateName();
    QTEST(name.first, "expectedFirst");
    QTEST(name.last, "expectedLast");
}

// KW_IMAGE_DIR must be defined by the build; the checks pin the shipped contents: flag "0",
// password "tavik123", and both names empty.
void TestSettingsStore::installedDocumentsReadAsTheirText()
{
    // The documents the installation ships, read where they lie.
    const SettingsStore store{DriveMap(QStringLiteral(KW_IMAGE_DIR))};
    QCOMPARE(store.readPaperModeFlag(), u"0"_s);
    // Compared as an optional so that an unreadable shipped password fails here instead of reading
    // as empty.
    QCOMPARE(store.readPassword(), std::optional<QString>(u"tavik123"_s));
    const CandidateName name = store.readCandidateName();
    QCOMPARE(name.first, QString());
    QCOMPARE(name.last, QString());
}

// One row for each of the four documents the store writes.
void TestSettingsStore::failedWriteNamesTheFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("cc") << u"cc"_s;
    QTest::newRow("pp") << u"pp"_s;
    QTest::newRow("first name") << u"first"_s;
    QTest::newRow("last name") << u"last"_s;
}

void TestSettingsStore::failedWriteNamesTheFile()
{
    QFETCH(QString, target);
    Drive d;
    // All four files hold values first, so there is something a failed write could damage.
    writeValue(d.flag(), u"1"_s);
    writeValue(d.password(), u"tavik123"_s);
    writeValue(d.firstName(), u"Asha"_s);
    writeValue(d.lastName(), u"Verma"_s);
    const QString path = target == u"cc"_s     ? d.flag()
                         : target == u"pp"_s   ? d.password()
                         : target == u"first"_s ? d.firstName()
                                               : d.lastName();
    // The target is a folder with something in it: no write may replace it.
    QVERIFY(QFile::remove(path));
    // writeBytes makes path a folder again with keep inside it, so the store can neither overwrite
    // the path nor remove it as an empty folder.
    writeBytes(path + u"/keep"_s, "kept");
    // Snapshots of both folders, taken after the folder is laid, are what the write must leave
    // alone.
    const auto settingsBefore = tree(d.settings());
    const auto programBefore = tree(QFileInfo(d.firstName()).path());

    QString error;
    if (target == u"cc"_s)
        error = d.store.writePaperModeFlag(u"0"_s);
    else if (target == u"pp"_s)
        error = d.store.writePassword(u"new"_s);
    else if (target == u"first"_s)
        error = d.store.writeCandidateName({u"Ravi"_s, u"Kumar"_s});
    else
        error = d.store.writeCandidateName({u"Asha"_s, u"Kumar"_s}); // the first name as it was

    // The error text must name the file that could not be written, not just report a failure.
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(readBytes(path + u"/keep"_s), QByteArray("kept"));
    // Nothing else was touched and no half-written file was left behind.
    QCOMPARE(tree(d.settings()), settingsBefore);
    QCOMPARE(tree(QFileInfo(d.firstName()).path()), programBefore);
}

// A main with a QCoreApplication only, which the store's file work needs.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
