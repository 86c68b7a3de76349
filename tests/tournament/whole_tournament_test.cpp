// A whole tournament through the screens, as a player goes: New Game on the title menu, a
// nation, then every press of ">>" to the end. Each of the user's matches is chosen on the kit
// and tactics screens and played by the match engine on the fake clock (3-minute matches, the
// user's side steered by scripted keys) until its end brings the groups or knock-out screen
// back, leaving a tournament a save loads. After the second matchday the tournament is saved
// and loaded again with the same tables; Save and Exit after the final deletes the save.
#include "core/screen_message.h"
#include "nations/tournament_check.h"
#include "players/player.h"
#include "presentation/draw_list.h"
#include "screens_fixture.h"

namespace {

using K = TScreen_ChooseKits;
using T = TScreen_Tactics;
using G = TScreen_Groups;

class WholeTournamentTest : public ScreensTest {
 protected:
  // The tables of both group pages as the screen shows them, row by row.
  static std::vector<std::string> Tables() {
    std::vector<std::string> rows;
    for (int page : {0, 1}) {
      G::SetUpScreen(page);
      for (const TTable* t : G::tbl_Group) {
        for (int r = 0; r < t->CountItems(); ++r) {
          std::string row;
          for (int c = 0; c < 9; ++c) row += t->GetText(r, c) + "|";
          rows.push_back(row);
        }
      }
    }
    return rows;
  }

  // The match from kick-off to its end: the shell's engine steps on the fake clock, what
  // follows the end after them as the engine frame does, the players' frames fixed as drawing
  // fixes them, the messages drained as a drawn frame drains them. The user taps the kick key
  // every two seconds and whenever the match waits for him.
  static void PlayTheMatch() {
    const int kick = TScreen_Options::j_Button[0];
    for (int step = 0; step < 40000 && gEngineMode == 2; ++step) {
      if (TEngine_Match::canskip == 1 || step % 120 == 0) ScriptKeyPress(kick);
      AdvanceFakeClock(gUpdateTime);
      AdvanceSilentAudio(gUpdateTime);
      FollowMatchEnd(RunEngineSteps().outcome);
      if (gEngineMode != 2) break;
      TPlayer::RenderAll(1.0f);
      if (TDrawOb::list) TDrawOb::list->clear();
      TScreenMessage::DrawAll();
    }
  }
};

TEST_F(WholeTournamentTest, ATournamentFromNewGameToTheEndThroughTheScreens) {
  SeedRnd(7);
  TScreen_Options::matchlength = 3;
  TScreen_Options::SaveOptions();   // each match reads its options from the file
  TScreen_Start::SetUpScreen();
  ASSERT_EQ(TScreen_Start::btn_LoadGame->gAlpha, 0.5f);   // nothing saved yet
  Press(TScreen_Start::btn_NewGame);
  ASSERT_EQ(ScreenName(), "screen_choosenation");
  Press(Flag("SCO"));
  ASSERT_NE(gMyProfile, nullptr);
  ASSERT_EQ(ScreenName(), "screen_groups");
  const int user = Id("SCO");

  int matches = 0;
  bool reloaded = false;
  for (int press = 0; press < 300 && gMyProfile->stage < 8; ++press) {
    if (gMyProfile->stage == 3 && !reloaded) {
      SCOPED_TRACE("saved and loaded after the second matchday");
      reloaded = true;
      const std::vector<std::string> before = Tables();
      Press(G::btn_Exit);
      ASSERT_EQ(ScreenName(), "screen_start");
      ASSERT_EQ(TScreen_Start::btn_LoadGame->gAlpha, 1.0f);
      Press(TScreen_Start::btn_LoadGame);
      ASSERT_EQ(ScreenName(), "screen_groups");
      ASSERT_EQ(gMyProfile->stage, 3);
      ASSERT_EQ(gMyProfile->mynationid, user);
      EXPECT_EQ(Tables(), before);
    }
    Press(G::btn_OK);
    if (ScreenName() != "screen_choosekits") continue;

    // The user's match: kits, tactics, kick-off, and the end of the match brings the
    // tournament's screen back with the result in it.
    SCOPED_TRACE("match " + std::to_string(matches + 1));
    TFixture* mine = K::fixture;
    ASSERT_TRUE(mine->hometeam == user || mine->awayteam == user);
    Press(K::btn_OK);
    ASSERT_EQ(ScreenName(), "screen_tactics");
    Press(T::btn_OK);
    ASSERT_EQ(gEngineMode, 2);
    EXPECT_EQ(TEngine_Match::fixture, mine);
    // On the third matchday the group's other fixture ticks over during the match.
    EXPECT_EQ(TEngine_Match::simclub1 != nullptr, mine->stage == 3);
    PlayTheMatch();
    ASSERT_EQ(gEngineMode, 0) << "the match ended";
    ++matches;
    EXPECT_EQ(mine->result, 1);
    EXPECT_EQ(ScreenName(), gMyProfile->stage > 3 ? "screen_knockout" : "screen_groups");
    // What the match left is a tournament its save would load as.
    EXPECT_EQ(TournamentFault(*gMyProfile), "");
  }
  EXPECT_TRUE(reloaded);
  EXPECT_GE(matches, 3);
  EXPECT_EQ(gMyProfile->stage, 8);
  int played = 0, pld = 0;
  for (const auto& f : TFixture::list) played += f->result;
  for (const auto& n : TNation::list) pld += n->pld;
  EXPECT_EQ(played, 63);
  EXPECT_EQ(pld, 96);   // three group matches for each of the 32
  EXPECT_TRUE(G::btn_OK->gHidden);

  // Exit after the final: the save is gone and Load Game is dimmed again.
  Press(G::btn_Exit);
  EXPECT_EQ(ScreenName(), "screen_start");
  EXPECT_EQ(FileType(TProfile::SavePath()), 0);
  EXPECT_EQ(TScreen_Start::btn_LoadGame->gAlpha, 0.5f);
}

}  // namespace
