// Challenges in the window: a new one at a level, the day's, one from its
// code; locked pieces shown as such, and the word when one is solved.
#include <bit>

#include <QAction>
#include <QDateTime>
#include <QSettings>

#include "store/Store.h"
#include "ui/Dialogs.h"
#include "ui/TableBuilder.h"
#include "ui/Texts.h"
#include "ui/main.h"

// Starts challenges and shows their state. The three menu handlers each end in StartChallenge,
// which stores the key and calls RunChallenge; that either starts the game or leaves the key
// waiting until the tiling table exists. ShowChallenge then shows the code and disables the locked
// pieces' buttons, and ChallengeDone words the result and records it once.
void TFormPento::NewChallenge1Click(QObject*)
{
    if (Game.Closed())
        return;
    if (!Game.Grid.Playable()) {
        finishNote = ChooseHolesFirstText;
        UpdateFinish();
        return;
    }
    // A stored level outside the range is clamped, and one that is no number reads as 0, so the
    // box opens on a level that exists.
    const int last = std::clamp(settings ? settings->value("challengeLevel", 0).toInt() : 0, 0, solve::LevelCount - 1);
    const std::optional<int> level = ChoiceBox(NewChallengeCaption(), NewChallengeLabel(), LevelTexts(), last);
    if (!level)
        return;
    if (settings)
        settings->setValue("challengeLevel", *level);
    // Any of the codes, the same for every player who types it.
    const auto seed = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() % solve::SeedCount);
    StartChallenge({Game.Grid, static_cast<solve::TLevel>(*level), seed});
}

void TFormPento::DailyChallenge1Click(QObject*)
{
    if (Game.Closed())
        return;
    // Read once, so that the key and the date handed on agree even if midnight passes while the
    // question is open.
    const QDate day = Today();
    const std::optional<solve::TChallengeKey> key = solve::DailyChallenge(day.year(), day.month(), day.day());
    if (!key)
        return;
    // Asks only when more pieces lie on the board than are locked: with 5 bits set in Locked, 5
    // placed pieces bring no question and a sixth does.
    if (Game.PlacedList.Count() > std::popcount(Game.Locked) &&
        MessageBox(ReplaceBoardText(), DailyChallengeCaption(), pento::MB_OKCANCEL | pento::MB_ICONQUESTION) != pento::IDOK)
        return;
    StartChallenge(*key, day.toString(Qt::ISODate).toStdString());
}

void TFormPento::ChallengeCode1Click(QObject*)
{
    if (Game.Closed())
        return;
    const std::optional<QString> code = InputBox(ChallengeCodeCaption(), ChallengeCodeLabel());
    if (!code)
        return;
    const solve::TParsedCode parsed = solve::ParseChallengeCode(code->trimmed().toStdString());
    if (!parsed.Key) {
        // The note is called each time the section is drawn, long after this method returns, so it
        // holds copies of the code and the problem.
        finishNote = [c = code->trimmed(), p = parsed.Problem] { return CodeProblemText(c, p); };
        UpdateFinish();
        return;
    }
    StartChallenge(*parsed.Key);
}

// Overwrites a challenge that still waits for its table: only the latest one asked for starts.
void TFormPento::StartChallenge(const solve::TChallengeKey& key, const std::string& daily)
{
    challenge = key;
    challengeDaily = daily;
    RunChallenge();
}

void TFormPento::RunChallenge()
{
    if (!challenge || Game.Closed())
        return;
    // Built off the window's thread; the challenge starts when it is ready.
    const solve::TTilingTable* table = tables->Table(challenge->Board);
    // The key stays in challenge here, so a later call can go on from it.
    if (!table && !tables->OutOfMemory())
        return;
    const solve::TChallengeKey key = *challenge;
    // Cleared before the outcome is known, so that neither a failure nor a second call starts the
    // same key again.
    challenge.reset();
    const std::optional<solve::TChallenge> made = table ? solve::MakeChallenge(*table, key) : std::nullopt;
    if (!made) {
        finishNote = table ? NoChallengeText : OutOfMemoryText;
        UpdateFinish();
        return;
    }
    std::vector<pento::TPlacement> locked;
    // Bit p of Locked stands for piece p: a value of 5, binary 101, picks pieces 0 and 2.
    for (int p = 0; p < pento::PieceCount; ++p)
        if (made->Locked >> p & 1)
            locked.push_back(made->Tiling.PlacementOf(p));
    if (!Game.StartChallenge(key.Board, locked, solve::ChallengeCode(key), challengeDaily))
        return;
    BoardChanged();
    Apply(pento::TRepaint::Invalidate);
    SaveSettings();
}

void TFormPento::ShowChallenge()
{
    const QString text = Game.Challenge.empty() ? QString()
                         : Game.Daily.empty()   ? ChallengeLabelText(QString::fromStdString(Game.Challenge))
                                                : DailyLabelText(QString::fromStdString(Game.Challenge),
                                                                 QString::fromStdString(Game.Daily));
    if (LabelChallenge->text() != text)
        LabelChallenge->setText(text);
    LabelChallenge->setVisible(!text.isEmpty());
    for (int index = 0; index < pento::PieceCount; ++index)
        if (TToolButton* b = PieceButton(index))
            b->setEnabled(!(Game.Locked >> index & 1));
}

// ShowFinish calls this whenever it shows a full board with locked pieces, so challengePending
// keeps the recording to the first time.
QString TFormPento::ChallengeDone()
{
    if (challengePending) {
        challengePending = false;
        TickClock();
        const QDate daily = QDate::fromString(QString::fromStdString(Game.Daily), Qt::ISODate);
        int streak = 0;
        // The streak stays 0 when there is no store, the record fails, or Daily holds no valid
        // date. The record comes first, then the count.
        if (Store && Store->RecordChallenge({QString::fromStdString(Game.Challenge), QDateTime::currentDateTimeUtc(),
                                             Game.ElapsedMs, Game.Helped, daily}) &&
            daily.isValid())
            streak = Store->DailyStreak(Today());
        challengeNote = [ms = Game.ElapsedMs, helped = Game.Helped, streak] { return ChallengeSolvedText(ms, helped, streak); };
    }
    // Solved before this run: the word without the days in a row.
    return challengeNote ? challengeNote() : ChallengeSolvedText(Game.ElapsedMs, Game.Helped, 0);
}
