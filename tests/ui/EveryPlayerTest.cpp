// What lets every player play: the words in every language Fivora speaks
// (the translation files, the texts with their plurals and numbers,
// switching while the window is open), what a screen reader reads, and the
// letters drawn on the pieces.
#include <functional>

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtTest>

#include "pento/PieceSet.h"
#include "support/Board.h"
#include "support/FormDriver.h"
#include "support/FormTest.h"
#include "ui/Language.h"
#include "ui/Texts.h"
#include "ui/about.h"
#include "ui/howtoplay.h"
#include "ui/solutions.h"

using namespace support;

namespace {

// One message element of a .ts file, as ReadTs fills it. A field whose element or attribute is
// absent keeps its default, so a message with no translation element counts as unfinished and has
// no translations.
struct TMessage {
    QString Context;
    QString Source;
    QStringList Translations;  // one, or one per plural form
    QString Comment;           // the sources' word to translators
    // True only when the translation element carries no type attribute at all. Whatever the type
    // says, its mere presence makes the message unfinished.
    bool Finished = false;
    bool Numerus = false;
};

// Walks the XML once and returns its messages in file order. A file that cannot be opened and one
// with an XML error both give an empty list, with no message of their own; each test here then
// fails on its size check or on the texts it misses.
QList<TMessage> ReadTs(const QString& path)
{
    // Filled message by message and returned as it stands, unless the reader ends in an error.
    QList<TMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    // The name of the context being read. It stands in the file ahead of the messages it covers,
    // so it is kept here and copied into each of them until the next name replaces it.
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // readElementText() moves the reader on to the element's end tag, so the loop goes on from
        // there and does not meet the same text twice.
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message") {
            TMessage m;
            m.Context = context;
            // Must be known before the translation is reached, as it decides whether the text is
            // read from that element or from the numerusform elements inside it.
            m.Numerus = xml.attributes().value("numerus") == u"yes";
            // Reads on to this message's own end tag. The atEnd() test ends the loop in a file cut
            // off in the middle of a message, where that tag never comes.
            while (!(xml.isEndElement() && xml.name() == u"message") && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"source")
                    m.Source = xml.readElementText();
                else if (xml.name() == u"extracomment")
                    m.Comment = xml.readElementText();
                else if (xml.name() == u"translation") {
                    // The attribute is read first, because reading the text moves the reader past
                    // the start tag that holds it. With plurals the text is not read here:
                    // readElementText() raises an error on child elements by default, so the loop
                    // steps into them and collects one string per numerusform.
                    m.Finished = xml.attributes().value("type").isEmpty();
                    if (!m.Numerus)
                        m.Translations << xml.readElementText();
                } else if (xml.name() == u"numerusform")
                    m.Translations << xml.readElementText();
            }
            // Appended even when the inner loop ended on an error; the check after the outer loop
            // then throws the whole list away.
            messages << m;
        }
    }
    // Half a file must not pass for a shorter whole one, so an error drops the messages read
    // before it too.
    if (xml.hasError())
        messages.clear();
    return messages;
}

// What a translation must keep of its source: the arguments, the markup,
// and a menu caption's one accelerator.
QStringList Kept(const QString& text)
{
    // Matches place markers such as %1, %L1, %n and %Ln, the start of an opening or closing tag
    // without its attributes, and entities such as &amp;. "%L1 of <b>%2</b>" gives %L1, <b, %2 and
    // </b.
    static const QRegularExpression parts(R"(%L?\d+|%L?n|</?\w+|&\w+;)");
    QStringList kept;
    for (auto it = parts.globalMatch(text); it.hasNext();)
        kept << it.next().captured();
    // Sorted because a translation may put its arguments in another order. Repeats stay in the
    // list, so a marker used twice in the source must be used twice in the translation.
    kept.sort();
    return kept;
}

// Counts the ampersands left once the entities are gone: "&Grid" gives 1, "a &lt; b" gives 0.
// Without that step every entity in a rich text would count as an accelerator.
int Accelerators(const QString& text)
{
    static const QRegularExpression entity(R"(&\w+;)");
    // A copy, since remove() changes the string it is called on.
    QString plain = text;
    plain.remove(entity);
    return static_cast<int>(plain.count(QLatin1Char('&')));
}

// The languages that need a translation of every message. English is not among them, so the tests
// that also read its file add "en" themselves.
const QStringList Translated = {"fr", "de", "es"};

// The folder is a string literal set by the build and joined to the file name at compile time;
// only the language is filled in at run time.
QString TsPath(const QString& language)
{
    return QStringLiteral(FIVORA_TRANSLATIONS_DIR "/fivora_%1.ts").arg(language);
}

// Makes the result of a count by hand, so the wording for 0, 1 or 4,040 ways can be tested without
// a search that yields just that number.
solve::TFinish Ways(long long n)
{
    solve::TFinish f;
    f.Kind = solve::TFinish::TKind::Ways;
    f.Ways = n;
    return f;
}

// A board the player filled: solution Number of Distinct, new or found
// before, Found of them in the record.
QString FindNote(int number, int distinct, bool isNew, int found)
{
    return NoteText(play::note::TSolved{number, distinct, play::TRecorded{isNew, found}});
}

// A pasted board wrong at a line, or a line and column.
QString PasteNote(solve::TParseProblem problem, int line, int column, auto&& set)
{
    // The fields every problem shares are set first, then the caller's function adds those its own
    // problem needs, such as Count and Expected for a line's length, before the error is worded.
    // Column is 0 in the rows whose words name only a line.
    solve::TParseError e;
    e.Problem = problem;
    e.Line = line;
    e.Column = column;
    set(e);
    return ParseErrorText(e);
}

solve::TFinish Solved(int number, int distinct)
{
    solve::TFinish f;
    f.Kind = solve::TFinish::TKind::Solved;
    f.Number = number;
    f.Distinct = distinct;
    return f;
}

// The store's note of a file set aside as fivora.db.broken-2024-03-01.
QString SetAsideNote(bool lostGame, play::keep::TTally finds, play::keep::TTally challenges)
{
    // In the rows below a tally is kept, total, and a flag for loss. {244, 405, true} reads "244
    // of 405 finds kept", {0, 0, true} reads as could not be read, and a tally with the flag false
    // is not mentioned at all.
    return StoreNoteText(play::keep::TSetAside{"fivora.db.broken-2024-03-01", lostGame, finds, challenges}, {});
}

// The texts whose plurals and numbers matter, with their English words and
// the numbers they show.
struct TText {
    // Names the row in the output of englishTexts, and the text at fault in the messages of
    // translatedTexts.
    const char* Name;
    // A function rather than a finished string: the table is built once, while the words must be
    // made anew after each change of language.
    std::function<QString()> Word;
    // Compared as UTF-8, letter for letter in English, and used as the words a translation must
    // differ from.
    const char* English;
    // Each must appear in the translation as that language's locale writes it. Digits that are no
    // count, as in the time 3:25 or a challenge code, are not listed.
    QList<long long> Numbers;
    // Languages in which the word is the English one.
    QStringList Alike = {};
};

// Both the English and the translated tests run over this one table, so a row added here is
// checked in every language without further code.
const QList<TText>& Texts()
{
    using enum solve::TParseProblem;
    // Times go in as milliseconds: 205000 is 205 seconds, shown as 3:25, and 3725000 is 3,725
    // seconds, shown as 1:02:05. The last argument of ChallengeSolvedText is the run of days, and
    // 0 leaves the daily sentence out. Counts come in ones and in larger numbers so that both
    // plural forms are met.
    static const QList<TText> texts = {
        {"no way", [] { return FinishText(Ways(0)); }, "No way to finish: take a piece off", {}},
        {"1 way", [] { return FinishText(Ways(1)); }, "1 way to finish", {1}},
        {"2 ways", [] { return FinishText(Ways(2)); }, "2 ways to finish", {2}},
        {"4,040 ways", [] { return FinishText(Ways(4040)); }, "4,040 ways to finish", {4040}},
        {"solved", [] { return FinishText(Solved(392, 1010)); }, "Solved: solution 392 of 1,010", {392, 1010}},
        {"new find", [] { return FindNote(392, 1010, true, 38); },
         "Solved: solution 392 of 1,010, new! 38 found", {392, 1010, 38}},
        {"first find", [] { return FindNote(7, 2339, true, 1); },
         "Solved: solution 7 of 2,339, new! 1 found", {7, 2339, 1}},
        {"found before", [] { return FindNote(392, 1010, false, 38); },
         "Solved: solution 392 of 1,010, found before", {392, 1010}},
        {"record", [] { return FoundText(38, 1010); }, "38 of 1,010 found", {38, 1010}},
        {"best time", [] { return BestTimeText(205000); }, "Best time: 3:25", {}},
        {"1 hole left", [] { return HolesLeftText(1); }, "Choose 4 holes: 1 left", {1}},
        {"3 holes left", [] { return HolesLeftText(3); }, "Choose 4 holes: 3 left", {3}},
        {"1 solution", [] { return SolutionCountText(1); }, "1 solution", {1}, {"fr"}},
        {"2,339 solutions", [] { return SolutionCountText(2339); }, "2,339 solutions", {2339}},
        {"challenge solved", [] { return ChallengeSolvedText(205000, false, 0); }, "Challenge solved in 3:25", {}},
        {"challenge with help", [] { return ChallengeSolvedText(205000, true, 0); },
         "Challenge solved in 3:25, with help", {}},
        {"challenge with help, daily", [] { return ChallengeSolvedText(65000, true, 5); },
         "Challenge solved in 1:05, with help. Daily: 5 days in a row", {5}},
        {"with help, daily, first day", [] { return ChallengeSolvedText(65000, true, 1); },
         "Challenge solved in 1:05, with help. Daily: 1 day in a row", {1}},
        {"daily, first day", [] { return ChallengeSolvedText(65000, false, 1); },
         "Challenge solved in 1:05. Daily: 1 day in a row", {1}},
        {"daily, 12 days", [] { return ChallengeSolvedText(3725000, false, 12); },
         "Challenge solved in 1:02:05. Daily: 12 days in a row", {12}},
        {"board, no piece", [] { return BoardAccessibleName(5, 12, 0); }, "5 by 12 board, 0 pieces placed", {5, 12, 0}},
        {"board, 1 piece", [] { return BoardAccessibleName(6, 10, 1); }, "6 by 10 board, 1 piece placed", {6, 10, 1}},
        {"button on board", [] { return PieceButtonAccessibleName(0, true); }, "X, Croix: on the board", {}},
        {"button in toolbar", [] { return PieceButtonAccessibleName(0, false); }, "X, Croix: in the toolbar", {}},
        {"taken", [] { return TakenText(); }, "It does not fit here: a square is taken", {}},
        {"off the board", [] { return OffBoardText(); }, "It does not fit here: it goes off the board", {}},
        {"on a hole", [] { return HoleText(); }, "It does not fit here: a square is a hole", {}},
        {"locked", [] { return LockedText(0); }, "The X is locked: it belongs to the challenge", {}},
        {"four holes", [] { return FourHolesText(); }, "Four holes are chosen: click one to move it", {}},
        {"bad code", [] { return CodeProblemText("7x9-easy-1", solve::TCodeProblem::Board); },
         "\"7x9-easy-1\" is no challenge code: no board of 60 open squares", {}},
        {"code of another form", [] { return CodeProblemText("hello", solve::TCodeProblem::Form); },
         "\"hello\" is no challenge code: expected BOARD-LEVEL-SEED, such as 6x10-hard-48213", {}},
        {"code of no level", [] { return CodeProblemText("6x10-tricky-1", solve::TCodeProblem::Level); },
         "\"6x10-tricky-1\" is no challenge code: the level is easy, medium, hard or expert", {}},
        {"code of a bad seed", [] { return CodeProblemText("6x10-easy-123456", solve::TCodeProblem::Seed); },
         "\"6x10-easy-123456\" is no challenge code: the seed is a number from 0 to 99999", {}},
        {"code in the wrong case", [] { return CodeProblemText("6X10-HARD-48213", solve::TCodeProblem::Case); },
         "\"6X10-HARD-48213\" is no challenge code: write the board as 6x10", {}},
        {"pasted line",
         [] { return PasteNote(LineLength, 2, 0, [](auto& e) { e.Count = 11; e.Expected = 13; }); },
         "line 2: 11 characters, expected 13", {2, 11, 13}},
        {"pasted line of 1",
         [] { return PasteNote(LineLength, 4, 0, [](auto& e) { e.Count = 1; e.Expected = 12; }); },
         "line 4: 1 character, expected 12", {4, 1, 12}},
        {"a line too many",
         [] { return PasteNote(TooManyLines, 7, 0, [](auto& e) { e.Expected = 6; }); },
         "line 7: too many lines, expected 6", {7, 6}},
        {"no shape letter",
         [] { return PasteNote(NotALetter, 3, 17, [](auto& e) { e.Byte = 'q'; }); },
         "line 3, column 17: 'q' is not a shape letter", {3, 17}},
        {"a byte",
         [] { return PasteNote(NotALetter, 12, 4, [](auto& e) { e.Byte = '\t'; }); },
         "line 12, column 4: byte 0x09 is not a shape letter", {12, 4}},
        {"a piece of 4",
         [] { return PasteNote(PieceCells, 2, 13, [](auto& e) { e.Letter = 'X'; e.Count = 4; }); },
         "line 2, column 13: letter X: 4 cells, expected 5", {2, 13, 4}},
        {"a piece of 1",
         [] { return PasteNote(PieceCells, 3, 6, [](auto& e) { e.Letter = 'P'; e.Count = 1; }); },
         "line 3, column 6: letter P: 1 cell, expected 5", {3, 6, 1}},
        {"a piece out of shape",
         [] { return PasteNote(PieceShape, 1, 14, [](auto& e) { e.Letter = 'L'; }); },
         "line 1, column 14: letter L: its cells do not form the L", {1, 14}},
        {"finds kept", [] { return SetAsideNote(false, {244, 405, true}, {6, 6, false}); },
         "The record was damaged: 244 of 405 finds kept; the file is kept as fivora.db.broken-2024-03-01", {244, 405}},
        {"no challenge of one kept", [] { return SetAsideNote(false, {405, 405, false}, {0, 1, true}); },
         "The record was damaged: 0 of 1 challenge kept; the file is kept as fivora.db.broken-2024-03-01", {0, 1}},
        {"game, finds and challenges lost", [] { return SetAsideNote(true, {1200, 2405, true}, {3, 7, true}); },
         "The saved game could not be read and the record was damaged: 1,200 of 2,405 finds kept and 3 of 7 "
         "challenges kept; the file is kept as fivora.db.broken-2024-03-01",
         {1200, 2405, 3, 7}},
        {"game lost, finds unread", [] { return SetAsideNote(true, {0, 0, true}, {6, 6, false}); },
         "The saved game could not be read and the record was damaged: the finds could not be read; the file is kept "
         "as fivora.db.broken-2024-03-01",
         {}},
        {"challenges unread, finds kept", [] { return SetAsideNote(false, {30, 31, true}, {0, 0, true}); },
         "The record was damaged: 30 of 31 finds kept and the challenges could not be read; the file is kept as "
         "fivora.db.broken-2024-03-01",
         {30, 31}},
        {"record unread", [] { return SetAsideNote(false, {0, 0, true}, {0, 0, true}); },
         "The record could not be read; the file is kept as fivora.db.broken-2024-03-01", {}},
        {"nothing lost", [] { return SetAsideNote(false, {405, 405, false}, {6, 6, false}); },
         "The saved file was repaired; the old one is kept as fivora.db.broken-2024-03-01", {}},
        {"game lost, record whole", [] { return SetAsideNote(true, {405, 405, false}, {}); },
         "The saved game could not be read; the file is kept as fivora.db.broken-2024-03-01", {}},
        {"nothing read", [] { return SetAsideNote(true, {0, 0, true}, {0, 0, true}); },
         "The saved game and the record could not be read; the file is kept as fivora.db.broken-2024-03-01", {}},
        {"quit", [] { return QuitText(); }, "Do you want to quit ?", {}},
        {"grid", [] { return GridText(); }, "Change grid ?", {}},
    };
    return texts;
}

}  // namespace

// Picks a Help > Language item as the player does; every window must have
// changed by the time it returns.
void Choose(TFormPento* form, const QString& language)
{
    // A language with no item in the menu triggers nothing and raises no error here, so the tests
    // check the outcome after calling this.
    for (QAction* a : form->Menu->LanguageItems)
        if (a->data().toString() == language)
            a->trigger();
}

// QtTest runs the private slots as tests, in the order declared, and feeds a test from the slot of
// the same name ending in _data. The form and the queued answers used below come from TFormTest.
// The language belongs to the whole program and not to one window, so a test that depends on it
// sets it or checks it.
class TEveryPlayerTest : public TFormTest {
    Q_OBJECT

private slots:
    void everyMessageTranslatedAndKeepsItsArguments_data();
    void everyMessageTranslatedAndKeepsItsArguments();
    void theFilesHoldEveryTextOfTheSources();
    void everyTextIsAWholeSentence();
    void pieceNamesTellTranslatorsTheirShape();
    void englishTexts_data();
    void englishTexts();
    void translatedTexts_data();
    void translatedTexts();
    void switchingRetranslatesMenusAndWindows();
    void languageIsRemembered();
    void accessibleNamesFollowTheGame();
    void lettersOnCarriedPlacedAndToolbarPieces();
    void notesFollowTheLanguageAndOutliveShowLetters();
};

void TEveryPlayerTest::everyMessageTranslatedAndKeepsItsArguments_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& l : Translated)
        QTest::newRow(qPrintable(l)) << l;
    // English gets a row too, for the sake of its plural forms, which the file must supply even
    // though the words are the source's own.
    QTest::newRow("en") << QString("en");
}

void TEveryPlayerTest::everyMessageTranslatedAndKeepsItsArguments()
{
    QFETCH(QString, language);
    const QList<TMessage> messages = ReadTs(TsPath(language));
    // Guards the loop below: an unreadable file gives an empty list, over which every check would
    // pass without having looked at anything.
    QVERIFY(messages.size() > 100);
    for (const TMessage& m : messages) {
        const QString where = m.Context + ": " + m.Source;
        // English is the source: only its plurals need forms of their own.
        if (language == "en" && !m.Numerus)
            continue;
        QVERIFY2(m.Finished, qPrintable("unfinished: " + where));
        QVERIFY2(!m.Translations.isEmpty(), qPrintable("no translation: " + where));
        // Each plural form is held to the full source on its own, so a form for one that spells
        // the number out and drops its %Ln fails just as a lost %1 does.
        for (const QString& t : m.Translations) {
            QVERIFY2(!t.trimmed().isEmpty(), qPrintable("empty: " + where));
            QVERIFY2(Kept(t) == Kept(m.Source),
                     qPrintable(QString("%1\n  arguments or markup %2, source has %3")
                                    .arg(where, Kept(t).join(' '), Kept(m.Source).join(' '))));
            // A lost ampersand leaves a menu item without its key, and a second one is ambiguous,
            // so the numbers must be equal and not merely above zero.
            QVERIFY2(Accelerators(t) == Accelerators(m.Source), qPrintable("accelerator: " + where + " -> " + t));
        }
    }
}

// A tr() added to the sources and missing from the files would show in
// English to everyone: extract the sources afresh and compare.
void TEveryPlayerTest::theFilesHoldEveryTextOfTheSources()
{
    // Looked for beside the Qt in use. Where the tool is missing the test is skipped, not failed,
    // since it ships with the translation tools and not with the libraries.
    const QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lupdate";
    if (!QFile::exists(lupdate))
        QSKIP("lupdate is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fresh = dir.filePath("fresh.ts");
    QProcess run;
    // Extracts into a new file in the temporary folder, so the project's own translation files are
    // not touched. The arguments go as a list with no shell between, so a path with spaces stays
    // whole.
    run.start(lupdate, {QStringLiteral(FIVORA_SOURCES_DIR), "-locations", "none", "-ts", fresh});
    // False when the tool fails to start as well as when it takes longer than a minute, so both
    // end the test here.
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    QSet<QString> extracted;
    // The context is part of the key, because the same words in two contexts are two messages,
    // each with its own translation.
    for (const TMessage& m : ReadTs(fresh))
        extracted << m.Context + "|" + m.Source;
    QVERIFY(extracted.size() > 100);
    for (const QString& language : Translated + QStringList{"en"}) {
        QSet<QString> held;
        for (const TMessage& m : ReadTs(TsPath(language)))
            held << m.Context + "|" + m.Source;
        // Compared both ways: what the sources have and the file lacks would show untranslated,
        // and what only the file has is work for translators that no one will see.
        const QSet<QString> missing = extracted - held;
        const QSet<QString> stale = held - extracted;
        QVERIFY2(missing.isEmpty(), qPrintable(language + " misses: " + QStringList(missing.values()).join("; ")));
        QVERIFY2(stale.isEmpty(), qPrintable(language + " holds texts no longer used: " + QStringList(stale.values()).join("; ")));
    }
}

// A translator sees whole sentences, never a piece to be glued to another:
// none begins with a comma or a full stop, or ends in a space.
void TEveryPlayerTest::everyTextIsAWholeSentence()
{
    // One file is enough, because a translator's source text is the same in all of them;
    // theFilesHoldEveryTextOfTheSources holds each to the same set.
    const QList<TMessage> messages = ReadTs(TsPath("en"));
    QVERIFY(messages.size() > 100);
    // The first half catches a fragment such as ", new!", which starts with punctuation, or one
    // that starts with a space; the second catches one such as "Solved: ", left open for something
    // to follow.
    static const QRegularExpression piece(R"(^[\s,.;:!?]|\s$)");
    for (const TMessage& m : messages)
        QVERIFY2(!piece.match(m.Source).hasMatch(),
                 qPrintable(m.Context + ": a piece of a sentence: \"" + m.Source + "\""));
}

// The pieces' names are French words, four of them a letter: each tells
// the translator, in every file, which pentomino it names.
void TEveryPlayerTest::pieceNamesTellTranslatorsTheirShape()
{
    for (const QString& language : Translated + QStringList{"en"}) {
        QHash<QString, QString> comments;
        // Only the TTexts context is taken, so the same word used elsewhere with another comment
        // cannot replace the one looked for.
        for (const TMessage& m : ReadTs(TsPath(language)))
            if (m.Context == "TTexts")
                comments.insert(m.Source, m.Comment);
        for (const pento::TPieceSpec& spec : pento::PieceTable) {
            const QString name = QString::fromLatin1(spec.Name);
            QVERIFY2(comments.contains(name), qPrintable(language + ": no piece name " + name));
            // "an?" accepts both "a P" and "an X". The word boundary after the letter keeps
            // "shaped like a Plus" from passing for the P.
            const QRegularExpression letter(QString(R"(\bshaped like an? %1\b)").arg(QChar::fromLatin1(spec.Letter)));
            QVERIFY2(letter.match(comments[name]).hasMatch(),
                     qPrintable(QString("%1: %2 does not say it is the %3: \"%4\"")
                                    .arg(language, name, QChar::fromLatin1(spec.Letter), comments[name])));
        }
    }
}

void TEveryPlayerTest::englishTexts_data()
{
    QTest::addColumn<int>("index");
    // A row carries only its place in the table; the test looks the entry up again, which works
    // because Texts() returns the same list each time.
    for (int i = 0; i < Texts().size(); ++i)
        QTest::newRow(Texts()[i].Name) << i;
}

void TEveryPlayerTest::englishTexts()
{
    QFETCH(int, index);
    // Set before the text is made, as Word() speaks whatever language is current. A language that
    // did not take hold fails here, and not as a puzzling difference in the words.
    QCOMPARE(ApplyLanguage("en"), QString("en"));
    QCOMPARE(Texts()[index].Word(), QString::fromUtf8(Texts()[index].English));
}

void TEveryPlayerTest::translatedTexts_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& l : Translated)
        QTest::newRow(qPrintable(l)) << l;
}

// No text left in English, every number shown as the language writes it,
// and the plural forms chosen by the language's own rule.
void TEveryPlayerTest::translatedTexts()
{
    QFETCH(QString, language);
    QCOMPARE(ApplyLanguage(language), language);
    const QLocale locale(language);
    // The default locale must have changed along with the words, since %L arguments are written by
    // it.
    QCOMPARE(QLocale().language(), locale.language());
    for (const TText& t : Texts()) {
        const QString word = t.Word();
        // Some words really are the same in both languages, such as "1 solution" in French; the
        // row lists those languages so they are not taken for a missing translation.
        if (!t.Alike.contains(language))
            QVERIFY2(word != QString::fromUtf8(t.English), qPrintable(QString("%1 left in English: %2").arg(t.Name, word)));
        for (long long n : t.Numbers)
            QVERIFY2(word.contains(locale.toString(n)),
                     qPrintable(QString("%1: %2 lost in \"%3\"").arg(t.Name, locale.toString(n), word)));
    }
    // 4,040 is written with the language's own thousands separator.
    QVERIFY(FinishText(Ways(4040)).contains(locale.toString(4040)));
    QVERIFY(!FinishText(Ways(4040)).contains("4,040"));
    // One and two take different forms; zero takes the form of one in
    // French and of two in German and Spanish.
    auto shape = [](const QString& text) { return QString(text).replace(QRegularExpression(R"(\d)"), "N"); };
    // shape() turns each digit into N, so only the words can differ: "1 way to finish" becomes "N
    // way to finish" and "2 ways to finish" becomes "N ways to finish". Without it the numbers
    // alone would make the texts unequal.
    QVERIFY(shape(FinishText(Ways(1))) != shape(FinishText(Ways(2))));
    QVERIFY(shape(BoardAccessibleName(5, 12, 1)) != shape(BoardAccessibleName(5, 12, 2)));
    // Nothing is kept in either note, only the total goes from 1 to 2: the noun follows the total,
    // as in "0 of 1 challenge kept".
    QVERIFY(shape(SetAsideNote(false, {0, 1, true}, {})) != shape(SetAsideNote(false, {0, 2, true}, {})));
    // 0, 1 and 2 are one digit each, so equal shapes mean the same plural form was chosen.
    QCOMPARE(shape(BoardAccessibleName(5, 12, 0)),
             shape(language == "fr" ? BoardAccessibleName(5, 12, 1) : BoardAccessibleName(5, 12, 2)));
}

// The windows are opened before the first switch and stay open throughout, so their words must be
// replaced in place and not merely be right when a window is created.
void TEveryPlayerTest::switchingRetranslatesMenusAndWindows()
{
    // Lists the captions in menu order, so that one index means the same item in every language.
    // Separators are left out, and so are items that open a submenu, along with what is inside
    // them.
    auto menuTexts = [this] {
        QStringList texts;
        for (QAction* top : form->Menu->MainMenu1->actions()) {
            texts << top->text();
            if (top->menu())
                for (QAction* a : top->menu()->actions())
                    if (!a->isSeparator() && !a->menu())
                        texts << a->text();
        }
        return texts;
    };
    const QStringList english = menuTexts();
    // Makes sure the captions to compare with really are English; otherwise the checks for a
    // changed text would prove nothing.
    QVERIFY(english.contains("&Grid"));
    QVERIFY(english.contains("&Manipulate"));

    auto* howToPlay = new TDlgHowToPlay(form);
    auto* about = new TDlgAbout(form);
    form->Menu->Solutions1->trigger();
    QVERIFY(form->DlgSolutions);
    // The English texts are kept for two uses: each language must differ from them, and the return
    // to English must bring them back exactly.
    const QString helpTitle = howToPlay->windowTitle();
    const QString helpText = howToPlay->Text->text();
    const QString aboutTitle = about->windowTitle();
    const QString solutionsTitle = form->DlgSolutions->windowTitle();
    const QString dropZone = form->LabelDropzone->text();
    const QString tip = Button(form, 6)->toolTip();

    for (const QString& language : Translated) {
        // Goes from one language straight to the next, with no English between, so each switch
        // also has to replace another translation.
        Choose(form, language);
        QCOMPARE(CurrentLanguage(), language);
        const QStringList now = menuTexts();
        // The loop below compares by index, which means something only while both lists are
        // equally long.
        QCOMPARE(now.size(), english.size());
        // The languages' own names and the board sizes read the same in every language.
        static const QRegularExpression same(R"(^(English|Fran.ais|Deutsch|Espa.ol|&?\d.*x\d+)$)");
        // Whether an item may stay the same is judged by its English caption: a language's own
        // name, or a caption that begins with a digit and ends in a size such as 5x12.
        for (int i = 0; i < now.size(); ++i)
            if (!same.match(english[i]).hasMatch())
                QVERIFY2(now[i] != english[i], qPrintable(language + ": menu item left in English: " + now[i]));
        QVERIFY(howToPlay->windowTitle() != helpTitle);
        QVERIFY(howToPlay->Text->text() != helpText);
        // Longer words, a taller page: none of it cut off.
        QTextDocument page;
        // Lays the same text out again with the label's font and greatest width to learn the
        // height it needs. The default document margin would add to that height, so it is set to
        // zero.
        page.setDocumentMargin(0);
        page.setDefaultFont(howToPlay->Text->font());
        page.setHtml(howToPlay->Text->text());
        page.setTextWidth(howToPlay->Text->maximumWidth());
        QVERIFY(howToPlay->Text->minimumHeight() >= page.size().height());
        QVERIFY(about->windowTitle() != aboutTitle);
        QVERIFY(form->DlgSolutions->windowTitle() != solutionsTitle);
        QVERIFY(form->LabelDropzone->text() != dropZone);
        // Tooltips name the key, whose letter does not change.
        QVERIFY(Button(form, 6)->toolTip().contains('P'));
    }

    Choose(form, "en");
    // Compared as a whole list, so one caption that stays in the last language, or comes back
    // changed, fails.
    QCOMPARE(menuTexts(), english);
    QCOMPARE(howToPlay->windowTitle(), helpTitle);
    QCOMPARE(howToPlay->Text->text(), helpText);
    QCOMPARE(about->windowTitle(), aboutTitle);
    QCOMPARE(form->DlgSolutions->windowTitle(), solutionsTitle);
    QCOMPARE(form->LabelDropzone->text(), dropZone);
    QCOMPARE(Button(form, 6)->toolTip(), tip);
    delete about;
    delete howToPlay;
}

void TEveryPlayerTest::languageIsRemembered()
{
    Choose(form, "de");
    QCOMPARE(CurrentLanguage(), QString("de"));
    // Queued before close(), because the question is asked inside that call and needs its answer
    // ready.
    answers->Queue(pento::IDOK);
    QVERIFY(form->close());
    // Puts the program back into English, so the German found below can only come from what the
    // first window stored.
    ApplyLanguage("en");

    // The same data folder: a new window speaks as the last one did.
    std::unique_ptr<TFormPento> again(TFormPento::CreateForm());
    QCOMPARE(CurrentLanguage(), QString("de"));
    // The index follows the order of the items in the Language menu, so moving German there means
    // changing it here.
    QVERIFY(again->Menu->LanguageItems[3]->isChecked());
    QVERIFY(again->Menu->Grid1->title() != "&Grid");
    again->Game.Close();
}

void TEveryPlayerTest::accessibleNamesFollowTheGame()
{
    // Asks for the interface anew on each call and reads the text through it as a screen reader
    // does, so the checks see the present state and not a stored string.
    auto name = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    auto description = [](QObject* o) {
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description);
    };
    QCOMPARE(name(Button(form, 0)), QString("X, Croix: in the toolbar"));
    QCOMPARE(name(form->Client()), QString("5 by 12 board, 0 pieces placed"));

    // Turns on the count of ways to finish, which the status section and the board's description
    // are expected to show after the next step.
    form->Menu->WaysToFinish1->trigger();
    // Play gives back an empty string when its script went through, so comparing with one also
    // shows what went wrong if it did not.
    QCOMPARE(Play(form, "p0/0@1,1"), QString());
    QCOMPARE(name(Button(form, 0)), QString("X, Croix: on the board"));
    // The neighbour's name must not change: only the piece that was placed moves to the board.
    QCOMPARE(name(Button(form, 1)), QString("I, Barre: in the toolbar"));
    QCOMPARE(name(form->Client()), QString("5 by 12 board, 1 piece placed"));
    // The status section's text, as it changes.
    QTRY_VERIFY(form->StatusBar->LabelFinish->text().contains("to finish"));
    // The board's description repeats the status section, so a player who cannot see that section
    // hears the same words.
    QCOMPARE(description(form->Client()), form->StatusBar->LabelFinish->text());

    Choose(form, "fr");
    // The piece names are French already and stay as they are; only the words about where the
    // piece is change.
    QVERIFY(name(Button(form, 0)).startsWith("X, Croix"));
    QVERIFY(name(Button(form, 0)) != "X, Croix: on the board");
    QVERIFY(name(form->Client()).contains("5") && name(form->Client()).contains("12"));
    QVERIFY(name(form->Client()) != "5 by 12 board, 1 piece placed");
    // Tried repeatedly, as the count may still be on its way after the switch.
    QTRY_COMPARE(description(form->Client()), form->StatusBar->LabelFinish->text());
    QVERIFY(!description(form->Client()).contains("to finish"));
}

void TEveryPlayerTest::lettersOnCarriedPlacedAndToolbarPieces()
{
    // The P: the key pressed below and the five squares checked are this piece's, so all of them
    // change together.
    const int p = 6;
    const QRgb mark = Rgb(pento::MarkOn(pento::PieceColors[p]));
    // The letter is found by counting pixels of its colour, which tells nothing if the piece has
    // the same one.
    QVERIFY(mark != PieceRgb(p));
    // The squares of a cell less its frame: where a letter goes.
    auto inside = [](int col, int row) { return QRect(Cell(col, row) - QPoint(17, 17), QSize(35, 35)); };
    // Converted to RGB32, where the alpha byte is always FF, so black can be compared as
    // 0xFF000000 whatever format the icon was drawn in.
    auto icon = [this, p] { return Button(form, p)->icon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_RGB32); };
    // A toolbar square is too small for a letter: the icon shows one, black
    // ringed in white, over the whole piece.
    auto iconMarks = [&] {
        const QImage image = icon();
        return CountColor(image, image.rect(), 0xFF000000);
    };

    // Off: a piece shows its colour alone.
    QCOMPARE(Play(form, "keyP"), QString());
    QTRY_COMPARE(Shown(form).pixel(Cell(7, 3)), PieceRgb(p));
    // The same count must be zero without letters; otherwise the more than 20 asked for later
    // could come from the piece's own drawing.
    QCOMPARE(CountColor(Shown(form), inside(7, 3), mark), 0);
    QCOMPARE(iconMarks(), 0);

    form->Menu->ShowLetters1->trigger();
    QVERIFY(form->Menu->ShowLetters1->isChecked());
    // Carried: a letter in each of its five squares.
    for (QPoint c : {QPoint(5, 2), QPoint(6, 2), QPoint(5, 3), QPoint(6, 3), QPoint(7, 3)})
        QTRY_VERIFY2(CountColor(Shown(form), inside(c.x(), c.y()), mark) > 20,
                     qPrintable(QString("no letter on carried square %1,%2").arg(c.x()).arg(c.y())));
    // The icon must follow the menu item too, while the piece is still being carried.
    QVERIFY(iconMarks() > 20);
    // Placed: the same, and nothing of it on the squares around.
    QCOMPARE(Play(form, "ret"), QString());
    QVERIFY(!form->Game.Carrying);
    for (QPoint c : {QPoint(5, 2), QPoint(6, 2), QPoint(5, 3), QPoint(6, 3), QPoint(7, 3)})
        QTRY_VERIFY(CountColor(Grab(form), inside(c.x(), c.y()), mark) > 20);
    // The P fills five squares of a block three wide and two high; this is the sixth, which stays
    // empty, so a letter drawn there has gone to the wrong square.
    QCOMPARE(CountColor(Grab(form), inside(7, 2), mark), 0);

    // The item is a toggle: the second trigger turns the letters off, and the drawing and the icon
    // must both lose them.
    form->Menu->ShowLetters1->trigger();
    QTRY_COMPARE(CountColor(Shown(form), inside(6, 3), mark), 0);
    QCOMPARE(iconMarks(), 0);
}

// What the status section said of the last step is worded again in a new
// language, and showing letters changes nothing of it.
void TEveryPlayerTest::notesFollowTheLanguageAndOutliveShowLetters()
{
    // Fills the whole board through the keyboard, so the note checked next comes from a real
    // solution and not from a made-up result.
    for (const TPlacement& p : Tiling5x12.pieces)
        PlaceByKeys(form, p.piece, p.orientation, p.col, p.row);
    QTRY_VERIFY(form->StatusBar->LabelFinish->text().endsWith(", new! 1 found"));
    const QString solved = form->StatusBar->LabelFinish->text();
    form->Menu->ShowLetters1->trigger();
    // The exact text is compared, so going back to a plain "Solved", or to no note at all, would
    // fail.
    QCOMPARE(form->StatusBar->LabelFinish->text(), solved);
    Choose(form, "fr");
    const QString french = form->StatusBar->LabelFinish->text();
    // 1010 is the number of solutions in the note; it must stay, written the French way, while the
    // English words go.
    QVERIFY2(!french.contains("new!") && french.contains(QLocale("fr").toString(1010)), qPrintable(french));
    form->Menu->ShowLetters1->trigger();
    QCOMPARE(form->StatusBar->LabelFinish->text(), french);
    Choose(form, "en");
    // It still says new, though the find has been in the record since: the note is worded again
    // from what happened then, not looked up afresh.
    QCOMPARE(form->StatusBar->LabelFinish->text(), solved);

    // A word about a failed step: a pasted text that is no board.
    form->Menu->Restart1->trigger();
    // Two lines of two letters make a 2x2 board. Its size appears in the refusal and reads the
    // same in every language, which gives the checks below something to hold on to.
    QGuiApplication::clipboard()->setText("XX\nXX\n");
    form->Menu->PasteBoard1->trigger();
    const QString wrong = form->StatusBar->LabelFinish->text();
    QVERIFY(wrong.contains("2x2"));
    Choose(form, "de");
    QVERIFY(form->StatusBar->LabelFinish->text() != wrong);
    QVERIFY(form->StatusBar->LabelFinish->text().contains("2x2"));
    Choose(form, "en");
    // Returning to English must give back the very same refusal, with no second paste in between.
    QCOMPARE(form->StatusBar->LabelFinish->text(), wrong);
}

// Supplies main() for the test program. The .moc file is included after it because the class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TEveryPlayerTest)
#include "EveryPlayerTest.moc"
