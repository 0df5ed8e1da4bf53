#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/FreeEventListener.h"
#include "engine/scene/Component.h"
#include "support/EngineFixture.h"

namespace {

// A plain listener object; its methods append its name to a shared log.
struct Probe : ListenerOwner {
    std::string name;
    std::string* log = nullptr;
    std::function<void()> extra;  // run after logging, to change the list during a send
    void Hit() {
        *log += name;
        if (extra) extra();
    }
    void Other() { *log += "?"; }
};

std::string g_staticLog;
void StaticListener() { g_staticLog += "F"; }

// Runs one script of operations on one event. Tokens:
//   add X | add X init | remove X | remove X other (a different method of X) | send
//   kill X (destroys X's object) | addkey X | removekey X (a lambda under X, key "k")
//   addstatic | removestatic | on X: <op> [; <op>...] (X performs them each time it is called)
std::string RunScript(const std::vector<std::string>& script) {
    FreeEventListener ev;
    std::string log;
    std::map<std::string, std::unique_ptr<Probe>> probes;
    auto probe = [&](const std::string& n) -> Probe* {
        auto& p = probes[n];
        if (!p) {
            p = std::make_unique<Probe>();
            p->name = n;
            p->log = &log;
        }
        return p.get();
    };
    g_staticLog.clear();
    std::function<void(const std::string&)> apply = [&](const std::string& line) {
        std::istringstream in(line);
        std::string op, who, extra;
        in >> op >> who >> extra;
        if (op == "send") {
            log += "/";
            ev.SendEvent();
        } else if (op == "add") {
            ev.AddListener(probe(who), &Probe::Hit, extra == "init");
        } else if (op == "remove") {
            if (extra == "other") ev.RemoveListener(probe(who), &Probe::Other);
            else ev.RemoveListener(probe(who), &Probe::Hit);
        } else if (op == "kill") {
            probes.erase(who);
        } else if (op == "addkey") {
            ev.AddListener(probe(who), "k", [&log, who] { log += who + "k"; });
        } else if (op == "removekey") {
            ev.RemoveListener(probe(who), "k");
        } else if (op == "addstatic") {
            ev.AddListener(&StaticListener);
        } else if (op == "removestatic") {
            ev.RemoveListener(&StaticListener);
        } else if (op == "on") {
            const std::string target = who.substr(0, who.size() - 1);  // "X:"
            std::vector<std::string> ops;
            std::string rest = line.substr(line.find(':') + 2);
            for (size_t at; (at = rest.find(" ; ")) != std::string::npos; rest.erase(0, at + 3)) ops.push_back(rest.substr(0, at));
            ops.push_back(rest);
            probe(target)->extra = [&apply, ops] {
                for (const auto& o : ops) apply(o);
            };
        } else {
            ADD_FAILURE() << "unknown step " << line;
        }
    };
    for (const auto& step : script) apply(step);
    return log + (g_staticLog.empty() ? "" : " " + g_staticLog);
}

struct Case {
    const char* what;
    std::vector<std::string> script;
    const char* calls;  // "/" marks each send
};

TEST(FreeEventListenerTest, AddRemoveSendAndInitCases) {
    const Case cases[] = {
        {"send with no listener does nothing", {"send"}, "/"},
        {"init calls only the new listener", {"add A", "add B init", "send"}, "B/AB"},
        {"listeners run in registration order", {"add B", "add A", "send"}, "/BA"},
        {"a listener added twice runs twice; removed once, once", {"add A", "add A", "send", "remove A", "send"}, "/AA/A"},
        {"removing the most recent registration keeps the order of the rest", {"add A", "add B", "add A", "remove A", "send"}, "/AB"},
        {"removing a listener never added changes nothing", {"add B", "remove A", "send"}, "/B"},
        {"the same method on another object is another listener", {"add A", "add C", "remove C", "send"}, "/A"},
        {"another method of the same object is another listener", {"add A", "remove A other", "send"}, "/A"},
        {"a destroyed owner's listener is dropped", {"add A", "add B", "kill A", "send"}, "/B"},
        {"removing after the owner died is harmless", {"add A", "kill A", "remove A", "add A", "send"}, "/A"},
        {"a listener added during a send runs from the next send", {"add C", "on C: add B", "send", "send"}, "/C/CB"},
        {"a listener removed during a send still runs in that send", {"add C", "add B", "on C: remove B", "send", "send"}, "/CB/C"},
        {"a listener whose owner dies during a send is skipped", {"add C", "add B", "on C: kill B", "send"}, "/C"},
        {"a listener may remove itself", {"add C", "add B", "on C: remove C", "send", "send"}, "/CB/B"},
        {"a nested send walks the list as it stands", {"add C", "add B", "on C: remove C ; send", "send"}, "/C/BB"},
        {"a keyed lambda is removed by its owner and key", {"addkey A", "addkey A", "removekey A", "send"}, "/Ak"},
        {"a keyed lambda dies with its owner", {"addkey A", "add B", "kill A", "send"}, "/B"},
        {"static functions are listeners too", {"addstatic", "addstatic", "removestatic", "send"}, "/ F"},
    };
    for (const Case& c : cases) EXPECT_EQ(RunScript(c.script), c.calls) << c.what;
}

TEST(FreeEventListenerTest, AnExceptionStopsTheSendAndReachesTheSender) {
    FreeEventListener ev;
    std::string log;
    Probe a, b;
    a.name = "A";
    b.name = "B";
    a.log = b.log = &log;
    a.extra = [] { throw std::runtime_error("listener failed"); };
    ev.AddListener(&b, &Probe::Hit);
    EXPECT_THROW(ev.AddListener(&a, &Probe::Hit, true), std::runtime_error);  // init reaches the adder
    EXPECT_EQ(ev.listenerCount(), 2);                                          // and A stays registered
    log.clear();
    ev.RemoveListener(&b, &Probe::Hit);
    ev.AddListener(&b, &Probe::Hit);  // now A, B
    EXPECT_THROW(ev.SendEvent(), std::runtime_error);
    EXPECT_EQ(log, "A");  // B was not called
}

// A component listener whose object is destroyed without removing itself.
struct Panel : eng::Component {
    static inline FreeEventListener changed;
    int refreshes = 0;
    void Refresh() { ++refreshes; }
    void Start() override { changed.AddListener(this, &Panel::Refresh, true); }
};

class FreeEventListenerSceneTest : public test::EngineTest {};

TEST_F(FreeEventListenerSceneTest, ADestroyedComponentIsNeverCalledAgain) {
    eng::GameObject* kept = eng::GameObject::Create("kept");
    eng::GameObject* doomed = eng::GameObject::Create("doomed");
    Panel* a = kept->AddComponent<Panel>();
    doomed->AddComponent<Panel>();
    Step();  // both start and subscribe with the call-now flag
    EXPECT_EQ(a->refreshes, 1);
    EXPECT_EQ(Panel::changed.listenerCount(), 2);

    eng::Destroy(doomed);  // outside a frame: gone at once; it never removed its listener
    EXPECT_EQ(Panel::changed.listenerCount(), 1);
    Panel::changed.SendEvent();  // must not touch the destroyed panel (the sanitizer run checks it)
    EXPECT_EQ(a->refreshes, 2);

    eng::Destroy(kept);
    Panel::changed.SendEvent();
    EXPECT_EQ(Panel::changed.listenerCount(), 0);
}

}  // namespace
