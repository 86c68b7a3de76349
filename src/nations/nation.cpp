/*
 * Holds the nations in memory: reads a nations section into the list, repairs values on the way
 * in, orders the list and writes it back. LoadData empties the list and has every record cut into
 * values for Create, which appends a nation and loads its flags; the sort by rank and the gamerank
 * numbering follow. The list owns the nations through pointers, so sorting moves the pointers and
 * a TNation* stays good, while emptying the list ends it. SortList leaves its key in the shared
 * sortby, so a bare Compare follows whichever sort ran last.
 */
#include "nations/nation.h"

#include <algorithm>

#include "core/drawing.h"
#include "core/loaders.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/text.h"
#include "core/folders.h"
#include "nations/data_file.h"

std::vector<std::unique_ptr<TNation>> TNation::list;
int TNation::sortby = 0;
ImagePtr TNation::imgFlag0;

namespace {

constexpr const char* kNationsFile = "Media/Data/Nations.csv";
constexpr const char* kFlagFolder = "Media/Images/Nations/";
constexpr const char* kFallbackFlag = "MEX";
constexpr const char* kHeader =
    "id,name,code,group,stage,rank,elo,formation,hshirt1,hshirt2,hshorts,hsocks,ashirt1,ashirt2,"
    "ashorts,asocks,kshirt1,kshirt2,kshorts,ksocks,primaryskin,spare";
constexpr int kDefaultFormation = 8;   // "4-4-2 A", what the match loads for an unknown tactic
constexpr int kLastFormation = 14;

// "#" removed and upper-cased; anything but six hexadecimal digits becomes black, since the
// kit painter and the screens rely on the six digits.
std::string KitColour(const std::string& given) {
  // Upper-casing first lets the check below test A to F only: "#ff0000" is kept as "FF0000", while
  // "#fff" leaves three characters and becomes black.
  const std::string colour = Upper(Replace(given, "#", ""));
  bool ok = colour.size() == 6;
  for (char c : colour) ok = ok && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
  if (ok) return colour;
  AppLog("Nation kit colour is not six hexadecimal digits, black used: " + given);
  return "000000";
}

// A drawn tactic is stored in the nation and saved as that number, so a reloaded tournament keeps
// it instead of drawing again. The draw covers 1..11; 12 to 14 come only from the data, and 15 or
// -1 becomes 8.
int Formation(int given) {
  if (given == 0) return Rand(1, 11);
  if (given < 0 || given > kLastFormation) return kDefaultFormation;
  return given;
}

// With a spread of 15 the lowest rank is -14, whose goal draw is 1..1; a rank of -20 is moved up
// to it. At the other end INT_MAX becomes INT_MAX - 15, so adding the spread cannot overflow.
int Rank(int given) {
  if (given >= TNation::MIN_RANK && given <= TNation::MAX_RANK) return given;
  const int kept = given < TNation::MIN_RANK ? TNation::MIN_RANK : TNation::MAX_RANK;
  AppLog("Nation rank " + std::to_string(given) + " outside " + std::to_string(TNation::MIN_RANK) + ".." +
         std::to_string(TNation::MAX_RANK) + ", " + std::to_string(kept) + " used");
  return kept;
}

// A code reaches a file path only when it is plain letters and digits.
bool SafeCode(const std::string& code) {
  // The loop below would let an empty code through, and the flag's file name would then be just
  // ".png".
  if (code.empty()) return false;
  for (char c : code)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

ImagePtr LoadFlag(const std::string& code) {
  return LoadMyImage(gAppLoc + kFlagFolder + code + ".png", DEFAULT_IMAGE_FLAGS);
}

void LoadFlags(TNation& n) {
  // Loaded once and shared by all nations; while it is still null, the next nation tries again.
  if (!TNation::imgFlag0) TNation::imgFlag0 = LoadFlag("Flag0");
  ImagePtr flag = SafeCode(n.tla) ? LoadFlag(n.tla) : nullptr;
  if (!flag) flag = LoadFlag(kFallbackFlag);
  if (!flag && TNation::imgFlag0) {
    // A copy, so the nation's centre handle leaves the shared placeholder's alone.
    flag = ResizeImage(TNation::imgFlag0, ImageWidth(TNation::imgFlag0), ImageHeight(TNation::imgFlag0));
  }
  n.imgFlag = flag;
  // The small copy is made before the flag's handle is centred, as its own handle belongs at the
  // top-left corner.
  n.imgFlagSmall = flag ? ResizeImage(flag, 42, 30) : nullptr;
  if (flag) MidHandleImage(flag);
}

// One record's 28 values, cut as the reader cuts them: the id and texts up to their comma,
// every other number from the start of the rest.
void CreateFromRecord(const std::string& line) {
  // Each read takes the next value off the record, so these statements must stay in column order.
  // Reading straight into Create's argument list would not do, since C++ leaves the order of
  // evaluating arguments open.
  TRecordCutter r(line);
  const int id = r.Number();
  const std::string name = r.Text(), tla = r.Text();
  const int group = r.LeadingNumber(), stage = r.LeadingNumber(), rank = r.LeadingNumber();
  const int formation = r.LeadingNumber();
  std::string kit[12];
  for (std::string& c : kit) c = r.Text();
  // The two skins, then the seven table counters from pld to pts. The closing 0 that SaveData
  // writes is a 29th value and is not read.
  int num[9];
  for (int& v : num) v = r.LeadingNumber();
  TNation::Create(id, name, tla, group, stage, rank, formation, kit[0], kit[1], kit[2], kit[3],
                  kit[4], kit[5], kit[6], kit[7], kit[8], kit[9], kit[10], kit[11], num[0], num[1],
                  num[2], num[3], num[4], num[5], num[6], num[7], num[8]);
}

// Reduces a wide difference to its sign; a plain cast to int could lose it, as 4294967296 would
// turn into 0.
int Sign(long long v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

TNation* TNation::New() {
  list.push_back(std::make_unique<TNation>());
  return list.back().get();
}

int TNation::Create(int id, const std::string& name, const std::string& tla, int group, int stage,
                    int rank, int formation, const std::string& hShirt1, const std::string& hShirt2,
                    const std::string& hShorts, const std::string& hSocks,
                    const std::string& aShirt1, const std::string& aShirt2,
                    const std::string& aShorts, const std::string& aSocks,
                    const std::string& kShirt1, const std::string& kShirt2,
                    const std::string& kShorts, const std::string& kSocks, int primaryskin,
                    int secondaryskin, int pld, int won, int drn, int lst, int glsf, int glsa,
                    int pts) {
  // The reference outlasts later growth of the list, because the vector moves only the owning
  // pointers.
  TNation& n = *New();
  n.id = id;
  n.name = name;
  n.tla = tla;
  n.group = group;
  n.stage = stage;
  n.rank = Rank(rank);
  n.formation = Formation(formation);
  n.hShirt1 = KitColour(hShirt1), n.hShirt2 = KitColour(hShirt2);
  n.hShorts = KitColour(hShorts), n.hSocks = KitColour(hSocks);
  n.aShirt1 = KitColour(aShirt1), n.aShirt2 = KitColour(aShirt2);
  n.aShorts = KitColour(aShorts), n.aSocks = KitColour(aSocks);
  n.kShirt1 = KitColour(kShirt1), n.kShirt2 = KitColour(kShirt2);
  n.kShorts = KitColour(kShorts), n.kSocks = KitColour(kSocks);
  n.primaryskin = primaryskin;
  n.secondaryskin = secondaryskin;
  n.pld = pld, n.won = won, n.drn = drn, n.lst = lst;
  n.glsf = glsf, n.glsa = glsa, n.pts = pts;
  LoadFlags(n);
  return 0;
}

int TNation::Compare(const TNation& other) const { return CompareBy(sortby, other); }

int TNation::CompareBy(int key, const TNation& other) const {
  if (&other == this) return 0;
  if (key == SORT_TABLE) {
    // Wide arithmetic: counters read from a damaged file may be anywhere in the int range.
    const long long gd = static_cast<long long>(glsf) - glsa;
    const long long otherGd = static_cast<long long>(other.glsf) - other.glsa;
    // Points decide first, then goal difference, goals scored, wins and id. Two nations on 4
    // points with goals 5-3 and 3-1 are level on difference at +2, so the one with 5 scored is
    // greater.
    if (pts != other.pts) return Sign(static_cast<long long>(pts) - other.pts);
    if (gd != otherGd) return Sign(gd - otherGd);
    if (glsf != other.glsf) return Sign(static_cast<long long>(glsf) - other.glsf);
    if (won != other.won) return Sign(static_cast<long long>(won) - other.won);
    return Sign(static_cast<long long>(other.id) - id);   // the lower id is the greater
  }
  // Any key but SORT_TABLE ends here. Equal ranks give 0, and the stable sort then keeps their
  // earlier order.
  return Sign(static_cast<long long>(rank) - other.rank);
}

void TNation::SortList(int key, bool descending) {
  // Must be set before sorting, since the comparison reads it through Compare.
  sortby = key;
  std::stable_sort(list.begin(), list.end(), [descending](const auto& a, const auto& b) {
    return descending ? a->Compare(*b) > 0 : a->Compare(*b) < 0;
  });
}

int TNation::LoadData(const StreamPtr& given) {
  // Emptied before the file is opened, so a failed open leaves no nations and still returns 0.
  list.clear();
  StreamPtr stream = given ? given : ReadFile(gAppLoc + kNationsFile);
  if (!stream) {
    AppLog("Could not open nations file!");
    return 0;
  }
  const size_t refused = ReadSection(*stream, MAX_NATIONS, CreateFromRecord);
  stream->Close();
  if (refused > 0)
    AppLog("Nations beyond " + std::to_string(MAX_NATIONS) + " refused: " + std::to_string(refused));
  AppLog(std::to_string(list.size()) + " Nations Loaded");
  // Ascending puts the lowest rank, the strongest nation, first, and it gets gamerank 1.
  SortList(SORT_RANK, false);
  int position = 0;
  for (auto& n : list) n->gamerank = ++position;
  // LoadProfile takes the -1 as a reason to refuse the whole save.
  return refused > 0 ? -1 : 0;
}

int TNation::SaveData(const StreamPtr& stream) {
  if (!stream) return 0;
  stream->WriteLine(kHeader);
  for (const auto& p : list) {
    const TNation& n = *p;
    // Appended value by value, the writer's closing 0 last (g++ 12 warns falsely, -Wrestrict,
    // on "," + text).
    std::string line = std::to_string(n.id);
    auto add = [&line](const std::string& value) {
      line += ',';
      line += value;
    };
    add(n.name);
    add(n.tla);
    for (int v : {n.group, n.stage, n.rank, n.formation}) add(std::to_string(v));
    for (const std::string* c : {&n.hShirt1, &n.hShirt2, &n.hShorts, &n.hSocks, &n.aShirt1,
                                 &n.aShirt2, &n.aShorts, &n.aSocks, &n.kShirt1, &n.kShirt2,
                                 &n.kShorts, &n.kSocks})
      add(*c);
    // The order of values here and above must match the reads in CreateFromRecord.
    for (int v : {n.primaryskin, n.secondaryskin, n.pld, n.won, n.drn, n.lst, n.glsf, n.glsa, n.pts, 0})
      add(std::to_string(v));
    stream->WriteLine(line);
  }
  stream->WriteLine(SECTION_END);
  return 0;
}

// Knock-out placeholders are negative ids, so for them this gives null, which callers take as a
// side not yet decided.
TNation* TNation::GetNationById(int id) {
  for (auto& n : list)
    if (n->id == id) return n.get();
  return nullptr;
}

TNation* TNation::GetNationByTLA(const std::string& code) {
  for (auto& n : list)
    if (n->tla == code) return n.get();
  return nullptr;
}

bool TNation::HomeKitsClash(const TNation& home, const TNation& away) {
  // Comparing texts is enough because Create has brought the colours to one form.
  return home.hShirt1 == away.hShirt1 && home.hShirt2 == away.hShirt2;
}

void TNation::ResetForTests() {
  list.clear();
  sortby = 0;
  imgFlag0 = nullptr;
}
