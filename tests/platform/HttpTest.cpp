#include "common/TestHttpServer.h"
#include "platform/Http.h"

#include <gtest/gtest.h>

TEST(HttpGet, AnswersOfALocalServer) {
    TestHttpServer server;
    server.Setze("/gut", 200, "inhalt\r\n");
    server.Setze("/fehlt", 404, "<html>404</html>");
    server.Setze("/kurz", 200, "angefangen", TestHttpServer::Art::Abgeschnitten);
    server.Setze("/haengt", 200, "", TestHttpServer::Art::Haengen);

    auto gut = Plattform::HttpGet(server.Basis() + "/gut");
    EXPECT_TRUE(gut.ok);
    EXPECT_EQ(gut.status, 200);
    EXPECT_EQ(gut.daten, QByteArray("inhalt\r\n"));

    auto fehlt = Plattform::HttpGet(server.Basis() + "/fehlt");
    EXPECT_FALSE(fehlt.ok);
    EXPECT_EQ(fehlt.status, 404);

    auto kurz = Plattform::HttpGet(server.Basis() + "/kurz");
    EXPECT_FALSE(kurz.ok);

    auto haengt = Plattform::HttpGet(server.Basis() + "/haengt", 300);
    EXPECT_FALSE(haengt.ok);

    auto falsch = Plattform::HttpGet("file:///etc/passwd");
    EXPECT_FALSE(falsch.ok);
    EXPECT_EQ(server.Anfragen(), QStringList({"/gut", "/fehlt", "/kurz", "/haengt"}));
}

TEST(HttpGet, BodyShorterThanItsAnnouncedLengthIsNoAnswer) {
    // the whole body arrives, then the connection closes short of the announced length;
    // the network layer reports that as an error only now and then, so try it often
    TestHttpServer server;
    server.Setze("/lang", 200, QByteArray(200000, 'x'), TestHttpServer::Art::Abgeschnitten);
    for (int i = 0; i < 30; ++i) {
        const auto e = Plattform::HttpGet(server.Basis() + "/lang");
        EXPECT_FALSE(e.ok);
        EXPECT_FALSE(e.fehler.isEmpty());
    }
}
