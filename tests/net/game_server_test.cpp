#include <gtest/gtest.h>

#include "net/game_server.h"

TEST(GameServer, TheLoginAddressCarriesTheVersionPercentEncoded) {
  EXPECT_EQ(game_server::loginUrl("127.0.0.1:8765", "1.0.0", 0),
            "http://127.0.0.1:8765/kestor/api/login.php?os=android&ver=1.0.0&update=0");
  // A version text can never add a query key or end the address.
  EXPECT_EQ(game_server::loginUrl("example.org", "1.2 beta&update=9#x/ü", 20260314),
            "http://example.org/kestor/api/login.php?os=android&ver=1.2%20beta%26update%3D9%23x%2F%C3%BC&update=20260314");
  EXPECT_EQ(game_server::url("h", game_server::ADD_CHARA_ARCHIVE_PATH), "http://h/kestor/dl/add_chara.zip");
}
