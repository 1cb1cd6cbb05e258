#pragma once
// The store SDKs that run outside the game and the recording stand-ins the headless client and the
// tests use. MyCard and BluePay go through the activity's static and instance methods (the
// recording FakeActivity knows them); the ONE store payment goes through the SDK's own request
// adapter, made for an activity; the iOS store plug-in only calls the game back.
//
// Each SDK answers by method name with one text, addressed to the object that carries the flow;
// `StoreSdkReceiver` is that address on the game's side.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class StoreSdkReceiver {
public:
    virtual ~StoreSdkReceiver() = default;
    // Runs the callback of that name; false when the receiver has none.
    virtual bool onStoreCallback(const std::string& method, const std::string& payload) = 0;
};

// The ONE store payment SDK's request adapter.
class OneStoreAdapter {
public:
    virtual ~OneStoreAdapter() = default;
    // App id, product id, product name, order id and an extra text, in that order.
    virtual void requestPayment(const std::vector<std::string>& args) = 0;
    virtual void exit() = 0;
};

// Records the payment requests; the test (or the demo) answers them through the receiver.
class RecordingOneStoreAdapter : public OneStoreAdapter {
public:
    explicit RecordingOneStoreAdapter(std::string objName) : m_objName(std::move(objName)) {}
    void requestPayment(const std::vector<std::string>& args) override { requests.push_back(args); }
    void exit() override { ++exits; }
    const std::string& objName() const { return m_objName; }

    std::vector<std::vector<std::string>> requests;
    int exits = 0;

private:
    std::string m_objName;
};

class StoreSdks {
public:
    StoreSdks() = delete;
    // Makes the ONE store adapter for the callbacks' object: the headless client has no store
    // SDK, so it is the recording adapter.
    static std::shared_ptr<OneStoreAdapter> makeOneStoreAdapter(const std::string& objName);
    // The adapter made last, when it is the recording one.
    static RecordingOneStoreAdapter* recordingOneStore();

    // The flows carried by the bridge object take the SDK callbacks addressed to it; a receiver
    // that is gone is skipped.
    static void addReceiver(std::weak_ptr<StoreSdkReceiver> receiver);
    // True when a receiver took the callback.
    static bool deliver(const std::string& method, const std::string& payload);
    static void resetForTests();
};

} // namespace kt
