// Textures made from art: keyed by the art's content, kept while some picture shows it, handed
// back to a level started again and gone once other art takes the place of a removed level's.
#include <gtest/gtest.h>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Engine.h"
#include "platform/backends/HeadlessBackend.h"
#include "support/TestArt.h"

using namespace mk;
using mk::test::squareSvg;

namespace {

struct ArtTextures : ::testing::Test {
    Engine engine{Services{}};
    std::unique_ptr<HeadlessBackend> backend = HeadlessBackend::create(engine, 800, 480);
    ArtLibrary& lib = engine.art();

    void TearDown() override {
        for (const char* p : {"at1/", "at2/", "at3/"}) lib.removePrefix(p);
    }
    // Shows the pictures `ids` side by side (and nothing else).
    void show(std::vector<std::string> ids) {
        while (engine.stage().root().numChildren()) engine.stage().root().removeChildAt(0);
        double x = 0;
        for (const std::string& id : ids) {
            auto s = makeSymbol(id);
            s->frames[0].art.push_back({id, Transform{}, Tint{}});
            auto c = Clip::create(s);
            c->setPosition(x, 0);
            x += 110;
            engine.stage().root().addChild(c);
        }
        backend->render();
    }
    uint64_t rasterised() { return backend->renderer().stats().rasterised; }
    size_t textures() { return backend->renderer().stats().cachedTextures; }
};

}  // namespace

TEST(ArtLibraryContent, WatchersHearFirstUseAndLastRelease) {
    ArtLibrary lib;
    std::vector<std::pair<uint64_t, bool>> heard;
    int token = lib.watch([&](uint64_t c, bool live) { heard.emplace_back(c, live); });
    uint64_t red = ArtLibrary::contentKey(squareSvg("#f00")), blue = ArtLibrary::contentKey(squareSvg("#00f"));
    ASSERT_NE(red, blue);
    lib.add("aw1/a", squareSvg("#f00"));
    lib.add("aw2/b", squareSvg("#f00"));  // the same content under a second id: no news
    lib.add("aw1/a", squareSvg("#f00"));  // replaced by itself: never released
    EXPECT_EQ(heard, (std::vector<std::pair<uint64_t, bool>>{{red, true}}));
    lib.removePrefix("aw1/");  // still shown by aw2/b
    EXPECT_EQ(heard.size(), 1u);
    lib.add("aw2/b", squareSvg("#00f"));  // replaced by other content: red has no picture left
    EXPECT_EQ(heard, (std::vector<std::pair<uint64_t, bool>>{{red, true}, {blue, true}, {red, false}}));
    lib.removePrefix("aw2/");
    EXPECT_EQ(heard.back(), std::make_pair(blue, false));
    lib.unwatch(token);
    lib.add("aw1/a", squareSvg("#f00"));
    EXPECT_EQ(heard.size(), 4u);
    lib.removePrefix("aw1/");
}

// The renderer watches the library and may, when told, drop what it made or let another
// watcher go; every watcher there when the change came is told once, whatever the others do.
TEST(ArtLibraryContent, AWatcherMayWatchOrUnwatchWhileItIsTold) {
    ArtLibrary lib;
    std::vector<std::string> heard;
    int first = 0, third = 0;
    first = lib.watch([&](uint64_t, bool) {
        heard.push_back("first");
        lib.unwatch(first);
        lib.watch([&](uint64_t, bool) { heard.push_back("late"); });
    });
    lib.watch([&](uint64_t, bool live) {
        heard.push_back("second");
        if (!live) lib.unwatch(third);
    });
    third = lib.watch([&](uint64_t, bool) { heard.push_back("third"); });
    lib.add("aw/a", squareSvg("#f00"));
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));
    heard.clear();
    lib.removePrefix("aw/");  // `third` is let go by `second` before its turn
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "late"}));
}

// Each engine has art of its own: one id may name other pictures in two engines at once, and
// each draws its own.
TEST(ArtOwner, TwoEnginesDrawTheirOwnPicturesUnderOneId) {
    Engine red{Services{}};
    auto redBackend = HeadlessBackend::create(red, 800, 480);
    Engine blue{Services{}};
    auto blueBackend = HeadlessBackend::create(blue, 800, 480);
    red.art().add("ao/square", squareSvg("#f00"));
    blue.art().add("ao/square", squareSvg("#00f"));
    for (Engine* e : {&red, &blue}) {
        auto s = makeSymbol("square");
        s->frames[0].art.push_back({"ao/square", Transform{}, Tint{}});
        e->stage().root().addChild(Clip::create(s));
    }
    redBackend->render();
    blueBackend->render();
    EXPECT_EQ(redBackend->pixel(50, 50).r, 255);
    EXPECT_EQ(redBackend->pixel(50, 50).b, 0);
    EXPECT_EQ(blueBackend->pixel(50, 50).b, 255);
    EXPECT_EQ(blueBackend->pixel(50, 50).r, 0);
    blue.art().removePrefix("ao/");
    EXPECT_TRUE(red.art().has("ao/square"));
}

TEST_F(ArtTextures, EqualContentSharesOneTexture) {
    lib.add("at1/a", squareSvg("#f00"));
    lib.add("at2/a", squareSvg("#f00"));
    show({"at1/a", "at2/a"});
    EXPECT_EQ(rasterised(), 1u);
    EXPECT_EQ(textures(), 1u);
    EXPECT_EQ(backend->pixel(160, 50).r, 255);
}

TEST_F(ArtTextures, ALevelStartedAgainFindsItsTextures) {
    lib.add("at1/a", squareSvg("#f00"));
    lib.add("at1/b", squareSvg("#0f0"));
    show({"at1/a", "at1/b"});
    uint64_t made = rasterised();
    show({});
    lib.removePrefix("at1/");
    // The same package registered again, as a new start of the level does.
    lib.add("at1/a", squareSvg("#f00"));
    lib.add("at1/b", squareSvg("#0f0"));
    show({"at1/a", "at1/b"});
    EXPECT_EQ(rasterised(), made);
    EXPECT_EQ(backend->pixel(160, 50).g, 255);
}

TEST_F(ArtTextures, ALevelStartedAgainKeepsItsTexturesThoughSomeOfItsArtWasNeverDrawn) {
    lib.add("at1/a", squareSvg("#f00"));
    lib.add("at1/unseen", squareSvg("#0f0"));  // a View the player never opened
    show({"at1/a"});
    uint64_t made = rasterised();
    show({});
    lib.removePrefix("at1/");
    lib.add("at1/unseen", squareSvg("#0f0"));  // no texture of it, yet the level's own art
    lib.add("at1/a", squareSvg("#f00"));
    show({"at1/a"});
    EXPECT_EQ(rasterised(), made);
    EXPECT_EQ(backend->pixel(50, 50).r, 255);
}

TEST_F(ArtTextures, ARemovedLevelsTexturesGoWhenOtherArtIsDrawn) {
    lib.add("at1/a", squareSvg("#f00"));
    lib.add("at1/b", squareSvg("#0f0"));
    lib.add("at3/shared", squareSvg("#fff"));  // shown by both levels' screens, never removed
    show({"at1/a", "at1/b", "at3/shared"});
    EXPECT_EQ(textures(), 3u);
    size_t threeBytes = backend->renderer().stats().cachedBytes;
    show({"at3/shared"});
    lib.removePrefix("at1/");
    lib.add("at2/c", squareSvg("#00f"));
    show({"at2/c", "at3/shared"});
    // The next level's first frame makes its texture and leaves the removed level's two for
    // the frame after it to give back.
    EXPECT_EQ(textures(), 4u);
    backend->render();
    EXPECT_EQ(textures(), 2u);
    EXPECT_EQ(backend->renderer().stats().cachedBytes, threeBytes / 3 * 2);
    EXPECT_EQ(backend->pixel(50, 50).b, 255);
    EXPECT_EQ(backend->pixel(160, 50).r, 255);
}

TEST_F(ArtTextures, OrphansAreTheFirstToGoWhenTheBudgetIsShort) {
    lib.add("at1/a", squareSvg("#f00"));
    lib.add("at3/b", squareSvg("#0f0"));
    show({"at3/b", "at1/a"});  // a is the more recently used
    lib.removePrefix("at1/");
    backend->renderer().setCacheBudgetBytes(backend->renderer().stats().cachedBytes / 2);
    show({"at3/b"});
    EXPECT_EQ(textures(), 1u);
    EXPECT_EQ(backend->pixel(50, 50).g, 255);
}
