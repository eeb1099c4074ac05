// The game finds its data from its own folder, in the layout the build tree and an installed
// copy share, unless a test or a level author points it elsewhere.
#include "platform/services/DataRoot.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/LevelLocations.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestPaths.h"

namespace mk {
namespace {

namespace fs = std::filesystem;

using test::ScopedEnv;

TEST(DataRoot, LiesInShareBesideTheProgramsFolderWhereverThatIs) {
    EXPECT_EQ(dataRootBeside("/opt/murkhold/bin"), fs::path("/opt/murkhold/share/murkhold"));
    EXPECT_EQ(dataRootBeside("/opt/murkhold/bin/"), fs::path("/opt/murkhold/share/murkhold"));
    EXPECT_EQ(dataRootBeside("/home/a/moved copy/bin/"), fs::path("/home/a/moved copy/share/murkhold"));
}

TEST(DataRoot, TheBuildFolderHoldsTheLayoutItsProgramsFind) {
    ScopedEnv root("MURKHOLD_DATA_ROOT", nullptr);
    ScopedEnv assets("MURKHOLD_ASSET_DIR", nullptr);
    // This test program, like the game, stands one folder below the build folder.
    EXPECT_EQ(fs::weakly_canonical(dataRoot()), fs::weakly_canonical(test::builtDataDir()));
    EXPECT_TRUE(fs::is_regular_file(dataRoot() / "level-signing.pub"));
    EXPECT_TRUE(fs::is_regular_file(dataRoot() / "sounds/snd1.wav"));
    EXPECT_TRUE(fs::is_regular_file(fs::path(shippedAssetDir()) / "level1.mkl"));
    EXPECT_FALSE(readShippedPublicKey(appDataRoot()).empty());
}

TEST(DataRoot, EnvironmentPointsTestsAndLevelAuthorsElsewhere) {
    {
        ScopedEnv root("MURKHOLD_DATA_ROOT", "/elsewhere/data");
        ScopedEnv assets("MURKHOLD_ASSET_DIR", nullptr);
        EXPECT_EQ(dataRoot(), fs::path("/elsewhere/data"));
        EXPECT_EQ(fs::path(shippedAssetDir()), fs::path("/elsewhere/data/Asset"));
    }
    {
        ScopedEnv root("MURKHOLD_DATA_ROOT", "");  // empty means unset
        ScopedEnv assets("MURKHOLD_ASSET_DIR", "/my/levels");
        EXPECT_EQ(fs::weakly_canonical(dataRoot()), fs::weakly_canonical(test::builtDataDir()));
        EXPECT_EQ(shippedAssetDir(), "/my/levels");
    }
}

}  // namespace
}  // namespace mk
