// The saved results: a finished test becomes a record file that is never
// replaced, is read-only, lists newest first and reads back as written.
#include "results/RecordStore.h"
#include "typing/TestSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kw;

namespace {

// Every record here ends at this moment, and record() saves three seconds later by default. The
// file name shows that saving time as 14-05-36, while the text shows the end date as 10-Dec-16.
const QDateTime ended(QDate(2016, 12, 10), QTime(14, 5, 33));

// A one-minute English lesson typed with one wrong word, run to its end.
struct Finished {
    // The session's clock. The lambda hands it this counter, so the test moves time by changing
    // now instead of waiting.
    qint64 now = 0;
    TestSession session{[this] { return now; }};
    ResultSheet sheet;
    Finished()
    {
        session.start({Language::English, u"Tavik Keywright - [English Lession - 37. Editable Lesson 2]"_qs,
                       u"The cat sat on the mat and ran"_qs, 1});
        // "cta" against the lesson's "cat" is the one wrong word. The lesson's last words, "and
        // ran", are never typed.
        for (const QChar key : u"The cta sat on the mat "_qs)
            session.key(key.unicode());
        // The clock jumps 60000 ahead before tick(), so the session sees the full minute pass
        // without a real wait.
        now += 60000;
        session.tick();
        session.keepFigures(computeSpeedFigures(session.run().countedCharacters, session.run().wrongWordCount, 5, 60));
        session.padFigures();
        // The sheet is filled from the finished run, so compose() has figures to write.
        refreshFigures(sheet, session.run());
    }
    // Records composed with different saved times get different file names, which listsNewestFirst
    // needs in order to save two of them.
    Record record(const QDateTime &saved = ended.addSecs(3)) const
    {
        return RecordStore::compose(session, {u"Asha"_qs, u"Verma"_qs}, sheet, ended, saved);
    }
};

} // namespace

// init() runs before each slot, so every test gets a new empty temporary folder and store, and no
// saved file carries over.
class TestRecordStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void composesFromTheSessionAndTheCandidate();
    void savesReadOnlyAndReadsBack();
    void neverReplacesARecord();
    void makesAVanishedFolderAgain();
    void refusesWhenTheFolderCannotBeMade();
    void listsNewestFirst();
    void readRefusesWhatIsNoRecord_data();
    void readRefusesWhatIsNoRecord();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RecordStore> m_store;
};

void TestRecordStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The store maps the record's Windows path onto this folder, giving m_dir/Tavik/Saved/<name>,
    // as savesReadOnlyAndReadsBack checks.
    m_store = std::make_unique<RecordStore>(DriveMap(m_dir->path()));
}

void TestRecordStore::composesFromTheSessionAndTheCandidate()
{
    Finished test;
    const Record record = test.record();
    // 22 counted characters less 5 for the wrong word: 3 words a minute.
    QCOMPARE(record.naming.recordFilePath,
             u"C:\\Tavik\\Saved\\03-01  10-12-16  (ENG)  37. Editable L.........14-05-36....rtf"_qs);
    QVERIFY(record.text.contains(u"Asha Verma"_qs));
    QVERIFY(record.text.contains(u"10-Dec-16"_qs));
    QVERIFY(record.text.contains(u"The cta"_qs));
    QVERIFY(record.bytes.startsWith("{\\rtf"));
}

void TestRecordStore::savesReadOnlyAndReadsBack()
{
    Finished test;
    const Record record = test.record();
    // save() answers with an empty string on success and with a sentence on refusal, as the later
    // tests compare.
    QCOMPARE(m_store->save(record), QString());
    const QString path = m_store->localPath(record);
    QCOMPARE(path, m_dir->path() + u"/Tavik/Saved/"_qs + QFileInfo(path).fileName());
    QFile file(path);
    // No write bit is set for owner, group or others.
    QVERIFY(!(file.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), record.bytes);
    const std::optional<rtf::Document> doc = RecordStore::read(path);
    QVERIFY(doc);
    // The RTF written to disk reads back to exactly the composed plain text.
    QCOMPARE(doc->plainText(), record.text);
}

void TestRecordStore::neverReplacesARecord()
{
    Finished test;
    const Record first = test.record();
    QCOMPARE(m_store->save(first), QString());
    // The copy keeps the same naming and so the same path. Only its bytes differ, so the second
    // save could succeed only by overwriting the first.
    Record second = first;
    second.bytes = "{\\rtf1 other}";
    QCOMPARE(m_store->save(second), u"a result of that name is already saved."_qs);
    QFile file(m_store->localPath(first));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), first.bytes);
}

void TestRecordStore::makesAVanishedFolderAgain()
{
    Finished test;
    // A fresh temporary folder has no Tavik/Saved yet, so save() has to create it.
    QVERIFY(!QFileInfo::exists(m_store->folder()));
    QCOMPARE(m_store->save(test.record()), QString());
    QCOMPARE(m_store->names().size(), 1);
}

void TestRecordStore::refusesWhenTheFolderCannotBeMade()
{
    Finished test;
    // A file where the folder should be.
    QVERIFY(QDir().mkpath(m_dir->path() + u"/Tavik"_qs));
    QFile blocker(m_dir->path() + u"/Tavik/Saved"_qs);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(m_store->save(test.record()), u"the folder cannot be created."_qs);
}

void TestRecordStore::listsNewestFirst()
{
    Finished test;
    QVERIFY(m_store->names().isEmpty());
    const Record older = test.record(ended.addSecs(3));
    const Record newer = test.record(ended.addSecs(9));
    QCOMPARE(m_store->save(older), QString());
    QCOMPARE(m_store->save(newer), QString());
    // The file times decide, not the names.
    QFile olderFile(m_store->localPath(older));
    QVERIFY(olderFile.open(QIODevice::ReadOnly));
    // Both saves may fall in the same second, so the older file is set an hour back to make the
    // order certain.
    QVERIFY(olderFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    QCOMPARE(m_store->names(), (QStringList{QFileInfo(m_store->localPath(newer)).fileName(),
                                            QFileInfo(m_store->localPath(older)).fileName()}));
    // names() hands out bare file names that localPath() also accepts, mapping back to the full
    // path.
    QCOMPARE(m_store->localPath(m_store->names().first()), m_store->localPath(newer));
}

void TestRecordStore::readRefusesWhatIsNoRecord_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    // No file, an empty file and text that is not RTF must each give an empty optional.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("plain text") << QByteArray("notes of a candidate") << true;
}

void TestRecordStore::readRefusesWhatIsNoRecord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    const QString path = m_dir->path() + u"/notes.txt"_qs;
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QVERIFY(!RecordStore::read(path));
}

QTEST_GUILESS_MAIN(TestRecordStore)
#include "tst_recordstore.moc"
