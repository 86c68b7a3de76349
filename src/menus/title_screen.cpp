// The title menu and its list of replay files. The layouts may lack any gadget (they are files
// a user can edit), so every gadget is looked at before it is used.
#include "menus/title_screen.h"

#include <memory>
#include <string>

#include "assets/sound_catalogue.h"
#include "core/bitmap_fonts.h"
#include "core/folders.h"
#include "core/screen.h"
#include "core/screen_message.h"
#include "match/replay_file.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/gui/gui.h"
#include "platform/language.h"
#include "platform/log.h"
#include "shell/message_box.h"
#include "shell/shell.h"
#include "tournament/choose_nation.h"
#include "tournament/groups_screen.h"
#include "nations/nation.h"
#include "nations/profile.h"

TPanel* TScreen_Start::pan_ExitGame = nullptr;
TButton* TScreen_Start::btn_ExitGame = nullptr;
TPanel* TScreen_Start::pan_Start = nullptr;
TButton* TScreen_Start::btn_NewGame = nullptr;
TButton* TScreen_Start::btn_LoadGame = nullptr;
TButton* TScreen_Start::btn_QuickGame = nullptr;
TButton* TScreen_Start::btn_StartOptions = nullptr;
TButton* TScreen_Start::btn_Replays = nullptr;
TButton* TScreen_Start::btn_LoadUp = nullptr;
TButton* TScreen_Start::btn_LoadDown = nullptr;
TButton* TScreen_Start::btn_Load = nullptr;
TButton* TScreen_Start::btn_Delete = nullptr;
TPanel* TScreen_Start::pan_Load = nullptr;
TTable* TScreen_Start::tbl_Load = nullptr;

namespace {

constexpr float kEnabled = 1.0f;
constexpr float kDimmed = 0.5f;
const std::string kReplayExtension = ".rep";

TButton* Button(const std::string& path) { return dynamic_cast<TButton*>(GetGadget(path)); }
TPanel* Panel(const std::string& path) { return dynamic_cast<TPanel*>(GetGadget(path)); }

void SetAlpha(TGadget* gadget, float alpha) {
  if (gadget) gadget->SetAlpha(alpha);
}

void CloseReplayList() {
  if (TScreen_Start::pan_Load) TScreen_Start::pan_Load->Hide();
}

// New Game and Load Game go by the alpha the last showing of the menu gave Load Game.
bool SaveWasThere() {
  return TScreen_Start::btn_LoadGame && TScreen_Start::btn_LoadGame->gAlpha == kEnabled;
}

bool IsReplayName(const std::string& name) {
  return name.size() >= kReplayExtension.size() &&
         name.compare(name.size() - kReplayExtension.size(), kReplayExtension.size(),
                      kReplayExtension) == 0;
}

// The selected row's replay name (without its extension); false with no row selected.
bool SelectedReplay(std::string& name) {
  TTable* table = TScreen_Start::tbl_Load;
  if (!table || table->SelectedItem() < 0) return false;
  name = table->GetText(table->SelectedItem(), 0);
  return true;
}

}  // namespace

int TScreen_Start::SetUp() {
  // The window's size is final and the layouts are centred: the exit button keeps to the
  // window's top-right corner whatever its size.
  pan_ExitGame = Panel("pan_exitgame");
  if (pan_ExitGame) {
    pan_ExitGame->PositionGadget(static_cast<float>(gScreenW - 35), 5);
    btn_ExitGame = CreateImageButton("btn_ExitGame", gAppLoc + "Skin/Graphics/Buttons/QuitSmall.png",
                                     7, 7, 16, 16, pan_ExitGame);
  }
  pan_Start = Panel("pan_start");
  // Only the buttons of the main panel are drawn, over the title backdrop.
  SetAlpha(pan_Start, 0);
  btn_NewGame = Button("pan_start/btn_newgame");
  btn_LoadGame = Button("pan_start/btn_loadgame");
  btn_QuickGame = Button("pan_start/btn_quickgame");
  btn_Replays = Button("pan_start/btn_replays");
  btn_StartOptions = Button("pan_start/btn_options");
  pan_Load = Panel("pan_load");
  CloseReplayList();
  tbl_Load = dynamic_cast<TTable*>(GetGadget("pan_load/tbl_load"));
  btn_LoadUp = Button("pan_load/btn_up");
  btn_LoadDown = Button("pan_load/btn_down");
  if (btn_LoadUp) btn_LoadUp->SetText("-");
  if (btn_LoadDown) btn_LoadDown->SetText("+");
  btn_Load = Button("pan_load/btn_load");
  btn_Delete = Button("pan_load/btn_delete");
  return 0;
}

int TScreen_Start::SetUpScreen() {
  SetScreen("screen_start", 1);
  SetAlpha(btn_NewGame, kEnabled);
  SetAlpha(btn_LoadGame, kDimmed);
  // A folder of that name is no saved tournament.
  if (FileType(TProfile::SavePath()) == 1) SetAlpha(btn_LoadGame, kEnabled);
  SetAlpha(btn_QuickGame, kEnabled);
  SetAlpha(btn_StartOptions, kEnabled);
  // A quick match and a new tournament start from the shipped nations.
  TNation::LoadData();
  return 0;
}

int TScreen_Start::ButtonStartOptions() {
  CloseReplayList();
  TScreenMessage::ClearAll();
  TScreen_Options::SetUpScreen();
  return 0;
}

int TScreen_Start::NewGame() {
  CloseReplayList();
  // The saved tournament stays loadable until the new one is saved over it.
  if (SaveWasThere() && TMessageBox::DoMessage("CMESSAGE_OVERWRITESAVE", 1, "", "", "", "", 0) == 0)
    return 0;
  TScreenMessage::ClearAll();
  TScreen_ChooseNation::SetUpScreen(0);
  return 0;
}

int TScreen_Start::LoadGame() {
  CloseReplayList();
  if (!SaveWasThere()) {
    // Replaces the click the dispatch has just started.
    PlaySound(snd_Cancel, chn_Interface);
    return 0;
  }
  std::unique_ptr<TProfile> profile = TProfile::LoadProfile();
  if (!profile && FileType(TProfile::SavePath()) == 1) {
    // A save that gives no tournament to play on (the reason is in the log): the player is
    // told, and the file stays as it is, neither deleted nor written.
    TMessageBox::DoMessage("CMESSAGE_LOADREFUSED", 0, "", "", "", "", 0);
    return 0;
  }
  if (!profile) {
    // The file went while the menu was shown: nothing to resume, and the button says so now.
    AppLog("Could not load the saved tournament: " + TProfile::SavePath());
    SetAlpha(btn_LoadGame, kDimmed);
    PlaySound(snd_Cancel, chn_Interface);
    return 0;
  }
  gMyProfile = std::move(profile);
  TScreenMessage::ClearAll();
  TScreen_Groups::SetUpScreen(-1);
  return 0;
}

int TScreen_Start::QuickGame() {
  CloseReplayList();
  TScreenMessage::ClearAll();
  TScreen_ChooseNation::SetUpScreen(1);
  return 0;
}

int TScreen_Start::ButtonReplays() {
  if (pan_Load) pan_Load->gHidden = pan_Load->gHidden ? 0 : 1;
  if (!tbl_Load) return 0;
  tbl_Load->ClearItems();
  // A folder that is gone or unreadable lists nothing; the menu goes on.
  const std::string folder = ReplayFolder();
  if (!ReadDirOk(folder)) {
    AppLog("Failed to read directory:" + folder);
  } else {
    RemoveUnfinishedReplays();
    // By name, as ReadDir sorts every listing: the host's own order is none a player could
    // find a replay in, and the names begin with the two sides' codes.
    for (const std::string& name : ReadDir(folder)) {
      if (IsReplayName(name)) tbl_Load->AddItem(name.substr(0, name.size() - kReplayExtension.size()), 0);
    }
  }
  tbl_Load->SelectItem(0);
  return 0;
}

int TScreen_Start::ButtonLoadUp() {
  if (!tbl_Load) return 0;
  int s = tbl_Load->SelectedItem();
  if (s > 0) --s;
  tbl_Load->SelectItem(s);
  return 0;
}

int TScreen_Start::ButtonLoadDown() {
  if (!tbl_Load) return 0;
  int s = tbl_Load->SelectedItem();
  if (s < tbl_Load->CountItems() - 1) ++s;
  tbl_Load->SelectItem(s);
  return 0;
}

int TScreen_Start::ButtonLoad() {
  std::string name;
  if (!SelectedReplay(name)) return 0;
  const std::string file = name + kReplayExtension;
  std::unique_ptr<TReplay> replay = TReplay::LoadReplayFile(file);
  if (!replay) {
    // The menu stays; the player is told, and the cancel sound replaces the click.
    AppLog("Could not load replay file:" + file);
    TScreenMessage::ClearAll();
    // Under the menu's buttons, above the credits line.
    TScreenMessage::Create(gScreenW / 2, static_cast<int>(gOffSetY) + 530,
                           GetLocaleText("title_ReplayUnreadable"), 2500, fnt_Medium, nullptr, 1.0f);
    PlaySound(snd_Cancel, chn_Interface);
    return 0;
  }
  AppLog(replay->name);
  TScreenMessage::ClearAll();
  // The list stays open with its selection: the menu comes back to it when the replay ends.
  StartReplayFile(replay.get());
  return 0;
}

int TScreen_Start::ButtonDelete() {
  std::string name;
  if (!SelectedReplay(name)) return 0;
  const std::string file = name + kReplayExtension;
  // A name that other systems read as a path (a replay received from elsewhere may be called
  // "..\..\x.rep") is never deleted: only exactly the listed file of the folder is.
  if (!IsPlainFileName(file)) {
    AppLog("Replay file not deleted, its name is no plain file name:" + file);
    TMessageBox::DoMessage("CMESSAGE_DELETEREFUSED", 0, name, "", "", "", 0);
    return 0;
  }
  if (TMessageBox::DoMessage("CMESSAGE_DELETE", 1, name, "", "", "", 0) == 0) return 0;
  if (!DeleteFileIn(ReplayFolder(), file)) AppLog("Could not delete replay file:" + file);
  ButtonReplays();
  return 0;
}

void TScreen_Start::ResetForTests() {
  for (TButton** b : {&btn_ExitGame, &btn_NewGame, &btn_LoadGame, &btn_QuickGame, &btn_StartOptions,
                      &btn_Replays, &btn_LoadUp, &btn_LoadDown, &btn_Load, &btn_Delete})
    *b = nullptr;
  pan_ExitGame = nullptr;
  pan_Start = nullptr;
  pan_Load = nullptr;
  tbl_Load = nullptr;
}
