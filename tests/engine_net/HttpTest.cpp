#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Http.h"
#include "engine/scene/Component.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

using namespace eng;
using test::LoopbackServer;

namespace {

struct Seen {
    int calls = 0;
    HttpReply reply;
    std::thread::id thread;
    FramePhase phase = FramePhase::Idle;
};

Http::Callback Record(Seen& seen) {
    return [&seen](const HttpReply& r) {
        ++seen.calls;
        seen.reply = r;
        seen.thread = std::this_thread::get_id();
        seen.phase = Engine::Current().phase();
    };
}

// A port on 127.0.0.1 that refuses connections: bound, never listening, held while alive.
class RefusingPort {
public:
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            port_ = ntohs(addr.sin_port);
    }
    ~RefusingPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

class HttpTest : public test::HarnessTest {
protected:
    bool WaitFor(const Seen& seen) {
        return h.StepUntil([&] { return seen.calls > 0; });
    }
    LoopbackServer server;
};

}  // namespace

TEST_F(HttpTest, ReplyArrivesOnTheMainThreadDuringAFrame) {
    server.SetReply("/rank_service/login", {200, R"({"code":"0","data":"x"})"});
    GameObject* owner = GameObject::Create("ServerMgr");
    Seen seen;
    Http::Get(server.Url("/rank_service/login?account=a"), 5.f, *owner, Record(seen));
    EXPECT_EQ(seen.calls, 0) << "never inside the call";
    EXPECT_EQ(Http::pendingCount(), 1);

    ASSERT_TRUE(WaitFor(seen));
    h.Step(3);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.reply.ok());
    EXPECT_EQ(seen.reply.httpStatus, 200);
    EXPECT_EQ(seen.reply.text, R"({"code":"0","data":"x"})");
    EXPECT_EQ(seen.reply.error, "");
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_EQ(seen.phase, FramePhase::Input);
    EXPECT_EQ(Http::pendingCount(), 0);
}

TEST_F(HttpTest, TransportErrorsAndErrorStatusesAreToldApart) {
    RefusingPort refusing;
    ASSERT_GT(refusing.port(), 0);
    server.SetReply("/teapot", {418, "short and stout", "text/plain"});
    server.SetReply("/broken", {500, "oops", "text/plain"});
    server.SetReply("/empty", {204, "", "text/plain"});
    struct Case {
        std::string url;
        HttpReply::Status status;
        int httpStatus;
        std::string text;
        std::string errorPart;
    };
    const std::vector<Case> cases = {
        {server.Url("/empty"), HttpReply::Status::Success, 204, "", ""},
        {server.Url("/nobody?x=1"), HttpReply::Status::HttpError, 404, "no reply scripted for /nobody", "HTTP 404"},
        {server.Url("/teapot"), HttpReply::Status::HttpError, 418, "short and stout", "HTTP 418"},
        {server.Url("/broken"), HttpReply::Status::HttpError, 500, "oops", "HTTP 500"},
        {"http://127.0.0.1:" + std::to_string(refusing.port()) + "/x", HttpReply::Status::TransportError, 0, "",
         "cannot connect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Seen seen;
        Http::Get(c.url, 5.f, Record(seen));
        ASSERT_TRUE(WaitFor(seen));
        EXPECT_EQ(seen.reply.status, c.status);
        EXPECT_EQ(seen.reply.ok(), c.status == HttpReply::Status::Success);
        EXPECT_EQ(seen.reply.httpStatus, c.httpStatus);
        EXPECT_EQ(seen.reply.text, c.text);
        if (c.errorPart.empty())
            EXPECT_EQ(seen.reply.error, "");
        else
            EXPECT_NE(seen.reply.error.find(c.errorPart), std::string::npos) << seen.reply.error;
    }
}

TEST_F(HttpTest, RequestsThatCannotBeSentFailInTheNextFrameWithoutEchoingTheUrl) {
    struct Case {
        std::string url;
        float timeout;
    };
    const std::string base = server.BaseUrl();
    const std::vector<Case> cases = {
        {"https://127.0.0.1/login?password=secret", 5.f},
        {"ftp://127.0.0.1/login?password=secret", 5.f},
        {"127.0.0.1/login?password=secret", 5.f},
        {"http:///login?password=secret", 5.f},
        {"http://127.0.0.1:99999/login?password=secret", 5.f},
        {"http://127.0.0.1:/login?password=secret", 5.f},
        {"http://user:secret@127.0.0.1/login", 5.f},
        {base + "/login?password=sec ret", 5.f},
        {base + "/login?password=secret\r\nX-Injected: 1", 5.f},
        {base + "/login?name=\xC3\xBC&password=secret", 5.f},
        {base + "/login?password=secret", 0.f},
        {base + "/login?password=secret", -1.f},
        {base + "/login?password=secret", std::numeric_limits<float>::quiet_NaN()},
        {base + "/login?password=secret", std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Seen seen;
        Http::Get(c.url, c.timeout, Record(seen));
        EXPECT_EQ(seen.calls, 0);
        h.Step();
        ASSERT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.reply.status, HttpReply::Status::TransportError);
        EXPECT_FALSE(seen.reply.error.empty());
        EXPECT_EQ(seen.reply.error.find("secret"), std::string::npos) << seen.reply.error;
        EXPECT_EQ(seen.reply.error.find("127.0.0.1"), std::string::npos) << seen.reply.error;
    }
    EXPECT_EQ(server.requests().size(), 0u);
}

TEST_F(HttpTest, ATimeoutDeliversAnErrorOnceAndTheLateReplyIsIgnored) {
    server.SetReply("/slow", {200, "late", "text/plain", 0.f, true});
    Seen seen;
    const auto start = std::chrono::steady_clock::now();
    Http::Get(server.Url("/slow"), 0.25f, Record(seen));
    ASSERT_TRUE(WaitFor(seen));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 2.0);
    EXPECT_EQ(seen.reply.status, HttpReply::Status::TransportError);
    EXPECT_NE(seen.reply.error.find("timed out"), std::string::npos) << seen.reply.error;

    server.ReleaseHeld();
    for (int i = 0; i < 30; ++i) {
        h.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(Http::pendingCount(), 0);
}

TEST_F(HttpTest, AReplyForADestroyedOwnerIsDropped) {
    server.SetReply("/slow", {200, "reply", "text/plain", 0.f, true});
    GameObject* panel = GameObject::Create("Panel");
    auto* button = GameObject::Create("Button", &panel->transform())->AddComponent<Component>();
    GameObject* manager = GameObject::Create("ServerMgr");
    Seen toButton, toManager;
    Http::Get(server.Url("/slow"), 5.f, *button, Record(toButton));
    Http::Get(server.Url("/slow"), 5.f, *manager, Record(toManager));
    ASSERT_TRUE(server.WaitForRequests(2));

    Destroy(panel);  // takes the button with it
    server.ReleaseHeld();
    ASSERT_TRUE(h.StepUntil([] { return Http::pendingCount() == 0; }));
    h.Step(3);
    EXPECT_EQ(toButton.calls, 0);
    EXPECT_EQ(toManager.calls, 1);
    EXPECT_EQ(toManager.reply.text, "reply");
}

TEST_F(HttpTest, CallbacksRunInTheOrderRequestsEndAndMaySendMore) {
    server.SetReply("/held", {200, "held", "text/plain", 0.f, true});
    server.SetReply("/quick", {200, "quick", "text/plain"});
    server.SetReply("/chained", {200, "chained", "text/plain"});
    std::vector<std::string> order;
    auto note = [&order](const HttpReply& r) { order.push_back(r.text); };
    Http::Get(server.Url("/held"), 5.f, note);
    Http::Get(server.Url("/quick"), 5.f, [&](const HttpReply& r) {
        note(r);
        Http::Get(server.Url("/chained"), 5.f, note);
    });
    ASSERT_TRUE(h.StepUntil([&] { return order.size() == 2; }));
    server.ReleaseHeld();
    ASSERT_TRUE(h.StepUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"quick", "chained", "held"}));
}

TEST_F(HttpTest, EscapedQueryValuesReachTheServerUnchanged) {
    server.SetReply("/rank_service/createRole", {200, "{}"});
    const std::vector<std::string> values = {
        "plain", "a&b=c", "with blank", "plus+sign", "100%", "slash/question?hash#", "\xE6\x98\xB5\xE7\xA7\xB0", "",
    };
    for (const std::string& v : values) {
        SCOPED_TRACE(v);
        const size_t before = server.requests().size();
        Seen seen;
        Http::Get(server.Url("/rank_service/createRole?nickName=" + Http::EscapeQueryValue(v) +
                             "&password=" + Http::EscapeQueryValue("p&w d")),
                  5.f, Record(seen));
        ASSERT_TRUE(WaitFor(seen));
        ASSERT_TRUE(seen.reply.ok()) << seen.reply.error;
        const auto got = server.requests().at(before);
        EXPECT_EQ(got.query.size(), 2u);
        EXPECT_EQ(got.Param("nickName"), v);
        EXPECT_EQ(got.Param("password"), "p&w d");
    }
}

// Not a fixture test: the Engine must end while the request is still under way.
TEST(HttpEngineEndTest, EndingTheEngineCutsOffRequestsAndRunsNoCallback) {
    LoopbackServer server;
    server.SetReply("/slow", {200, "late", "text/plain", 0.f, true});
    int calls = 0;
    double ending = 0;
    {
        LogCapture log;
        auto engine = std::make_unique<Engine>();
        GameObject* owner = GameObject::Create("ServerMgr");
        Http::Get(server.Url("/slow"), 30.f, *owner, [&calls](const HttpReply&) { ++calls; });
        Http::Get(server.Url("/slow"), 30.f, [&calls](const HttpReply&) { ++calls; });
        ASSERT_TRUE(server.WaitForRequests(2));
        engine->Step();
        const auto start = std::chrono::steady_clock::now();
        engine.reset();
        ending = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    server.ReleaseHeld();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(calls, 0);
    EXPECT_LT(ending, 2.0) << "the workers were left to run out their 30 s timeout";
}
