// The list of distinct display sizes and the walk over the display modes.
#include "launcher_fixture.h"

namespace {

using Sizes = std::vector<std::pair<int, int>>;

Sizes Walk() {
  Sizes sizes;
  WalkDisplaySizes([&](int w, int h, int index) {
    EXPECT_EQ(index, static_cast<int>(sizes.size()));
    sizes.emplace_back(w, h);
  });
  return sizes;
}

}  // namespace

TEST_F(LauncherTest, OnListAlreadyComparesWidthAndHeight) {
  EXPECT_EQ(TMyGfxModes::OnListAlready(1024, 768), 0);   // nothing listed yet
  TMyGfxModes::Create(1024, 768);
  EXPECT_EQ(TMyGfxModes::OnListAlready(1024, 768), 1);
  EXPECT_EQ(TMyGfxModes::OnListAlready(1024, 600), 0);
  EXPECT_EQ(TMyGfxModes::OnListAlready(800, 768), 0);
  TMyGfxModes::list.clear();
  EXPECT_EQ(TMyGfxModes::OnListAlready(1024, 768), 0);
}

TEST_F(LauncherTest, WalkListsEachSizeOfAtLeast800x600OnceInPlatformOrder) {
  struct Case {
    const char* name;
    std::vector<TGraphicsMode> modes;
    Sizes expected;
  };
  const Case cases[] = {
      {"typical", TypicalModes(), {{800, 600}, {1024, 768}, {1280, 1024}, {1280, 600}}},
      {"bounds", {{799, 600, 32, 60}, {800, 599, 32, 60}, {800, 600, 32, 60}, {1024, 599, 32, 60}},
       {{800, 600}}},
      {"platform order kept", {{1920, 1080, 32, 60}, {800, 600, 32, 60}, {1920, 1080, 16, 60}},
       {{1920, 1080}, {800, 600}}},
      {"nothing big enough", {{640, 480, 32, 60}}, {}},
      {"no modes", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMyGfxModes::list.clear();
    Modes(c.modes);
    EXPECT_EQ(Walk(), c.expected);
    ASSERT_EQ(TMyGfxModes::list.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(TMyGfxModes::list[i].w, c.expected[i].first);
      EXPECT_EQ(TMyGfxModes::list[i].h, c.expected[i].second);
    }
    // A second walk over a list that was not emptied accepts nothing; after emptying it gives
    // the same sizes at the same positions.
    EXPECT_TRUE(Walk().empty());
    TMyGfxModes::list.clear();
    EXPECT_EQ(Walk(), c.expected);
  }
}
