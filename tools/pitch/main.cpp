// Draws the match's pitch, stadium and crowd images: grass, mowing patterns, line tiles, logo,
// goals, corner flag, pitch patches, rain, the nine stand images, the crowd template and the
// tactics screen's small pitch. The lines and goals are drawn at the engine file's geometry
// and the crowd template in its reference colours, so this program reads that file.
// Deterministic: the same files every run.
//
// Usage: corvane_pitchgen <Engine.ini> <Media/Match/Pitch folder>
#include <cstdio>
#include <fstream>
#include <map>

#include "common.h"

namespace {

std::map<std::string, std::string> ReadIni(const std::string& path) {
  std::map<std::string, std::string> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ';') continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq);
    if (!out.count(key)) out[key] = line.substr(eq + 1);
  }
  return out;
}

const char* const kKeys[26] = {
    "basemask",    "baseshirt1",  "baseshirt2",  "baseshirt3",  "baseshirt4",  "baseshirt5",
    "baseshirt6",  "baseshorts1", "baseshorts2", "baseshorts3", "basesocks1",  "basesocks2",
    "baseboots1",  "baseboots2",  "baseboots3",  "basehair1",   "basehair2",   "basehair3",
    "baseskin1",   "baseskin2",   "baseskin3",   "baseskin4",   "baseskin5",   "baseskin6",
    "basegloves1", "basegloves2"};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: corvane_pitchgen <Engine.ini> <output folder>\n");
    return 2;
  }
  auto ini = ReadIni(argv[1]);
  pitchart::Geometry g;
  auto num = [&](const char* key, float& v) {
    if (ini.count(key)) v = std::stof(ini[key]);
    else std::fprintf(stderr, "Engine file lacks %s; drawing with %g\n", key, v);
  };
  num("pitchscale", g.pitchscale);
  num("sideline", g.sideline);
  num("goalline", g.goalline);
  num("goalpost", g.goalpost);
  num("postwidth", g.postwidth);
  num("crossbar", g.crossbar);
  num("netline", g.netline);
  num("penboxside", g.penboxside);
  num("penboxd", g.penboxd);
  num("penspoty", g.penspoty);
  num("sixyardside", g.sixyardside);
  sprites::Palette palette{};
  for (int i = 0; i < 26; ++i) {
    if (!ini.count(kKeys[i])) {
      std::fprintf(stderr, "Engine file lacks %s\n", kKeys[i]);
      return 1;
    }
    palette[size_t(i)] = 0xff000000u | uint32_t(std::stoul(ini[kKeys[i]].substr(0, 6), nullptr, 16));
  }
  const std::string dir = argv[2];
  pitchart::PaintPitch(g, dir);
  pitchart::PaintStadium(dir);
  pitchart::PaintFans(palette, dir);
  pitchart::PaintTacticsPitch(dir);
  return 0;
}
