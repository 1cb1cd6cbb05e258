#pragma once
// Static utilities shared by models, effects, windows and battle code.
#include "core/Services.h"
#include "core/util/Retry.h"
#include "engine/Expected.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Particles.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

// Where the device identifier comes from, installed by the platform as Services<DeviceIdSources>.
// On the phone these are the system's telephony and secure-settings calls and the activity's own
// id; `std::nullopt` stands for a call that failed, as does a source that is not installed.
// Filled by the platform wiring.
struct DeviceIdSources {
    Hook<std::optional<std::string>()> telephonyDeviceId;
    Hook<std::optional<std::string>()> androidId;
    Hook<std::optional<std::string>()> activityUUID;
};

class UtilsGame {
public:
    // Hashing, encryption, codings and identifiers.

    // MD5 of the UTF-8 bytes as 32 lower-case hex digits.
    static std::string MD5Encrypt(std::string_view strText);
    // The digest's bytes 4 to 11 as 16 upper-case hex digits.
    static std::string MD5Encrypt16(std::string_view ConvertString);
    // DES-CBC with PKCS#7 padding under the first 8 characters of the key, as Base64. A failure is
    // logged and answers the empty text: the plain input is never handed back as if encrypted.
    static std::string EncryptDES(std::string_view encryptString, std::string_view encryptKey);
    // The inverse, under the same first 8 characters of the key; a failure is logged and answers
    // the empty text.
    static std::string DecryptDES(std::string_view decryptString, std::string_view decryptKey);
    static std::optional<std::string> tryEncryptDES(std::string_view encryptString, std::string_view encryptKey);
    static std::optional<std::string> tryDecryptDES(std::string_view decryptString, std::string_view decryptKey);
    // The initialisation vector of the DES functions, a setting of the system.
    static void setDesIV(const std::array<uint8_t, 8>& iv);
    static std::array<uint8_t, 8> desIV();

    // Every UTF-8 byte as "%" and two lower-case hex digits.
    static std::string UrlEncode(std::string_view str);
    // Every UTF-8 byte as two lower-case hex digits.
    static std::string UrlEncode2(std::string_view str);
    // The inverse of UrlEncode2; an odd last character is ignored, invalid UTF-8 becomes U+FFFD.
    // None for a pair that is not hexadecimal.
    static std::optional<std::string> UrlDecode(std::string_view str);
    // Percent-encoding of a query value (RFC 3986 unreserved characters kept).
    static std::string UrlEscapeQueryValue(std::string_view str);

    // The device identifier sent to the servers, computed once per run (32 lower-case hex digits).
    static std::string DeviceId();
    static std::string generateDeviceUniqueIdentifier(bool oldBehavior);
    static std::string getUUID();
    // The file the Wi-Fi address is read from when the system's sources give nothing.
    static void setWifiAddressPath(std::string path);
    static const std::vector<std::string>& blackList();
    // The decimal text of the next web request number: "0", "1", ...
    static std::string GetUniqueID();
    // Forgets the cached identifier, restarts the request numbers and puts the sources and the
    // Wi-Fi address file back (tests, restart of the process).
    static void resetIdentity();

    // Object trees.

    // The first transform named `boneName` below `transform`: a direct child (or "a/b" path) wins,
    // then each child's subtree in order, so a namesake under an earlier child wins over a shallower
    // one under a later child. Every bone, part and effect node is looked for this way. None when
    // the tree has no such node (a model may lack a bone), without the strict prefabs' report;
    // below a blank node, blank mode makes it. Without `includeInactive` only nodes active in the
    // hierarchy are looked at, and nothing is made: a look for what is shown finds what is there.
    static engine::Transform* GetChild(engine::Transform* transform, std::string_view boneName,
                                       bool includeInactive = true);
    // Switches the object of `transform` and every descendant on.
    static void SetActive(engine::Transform* transform);
    // Sets the active flag of each direct child only.
    static void SetChildActive(engine::Transform* transform, bool active);
    // The render layer of `obj` and every descendant, parents first; nothing for an absent object.
    static void SetObjectLayer(int layer, engine::GameObject* obj);
    template <class T> static T* addComponent(engine::GameObject* obj) {
        return obj ? obj->GetOrAddComponent<T>() : nullptr;
    }

    // Particles.
    static void setParticelScale(engine::GameObject* go, float scale);
    static void SetParticleScale(float ScaleFactor, const std::vector<engine::ParticleSystem*>* particles,
                                 const std::vector<engine::TrailRenderer*>* trails);

    // Float comparisons with fixed tolerances, in single precision.
    static bool floatZero(float distance);
    static bool floatEqual(float f1, float f2);
    static bool floatBigger(float f1, float f2);

    // Geometry.

    // Heading in degrees from `curPos` towards `lookPos`, in (0, 360].
    static float caclLookAtAngleY(engine::Vector3 curPos, engine::Vector3 lookPos);
    // Centre of the circle through three points; collinear points give non-finite components.
    static engine::Vector3 GetCenter(engine::Vector3 Point0, engine::Vector3 Point1, engine::Vector3 Point2);
    static float countDeterminant(float a11, float a12, float a13, float a21, float a22, float a23, float a31,
                                  float a32, float a33);

    // Text and lists.

    // The text without its bracketed parts: "[ff0000]Sword[-]" gives "Sword".
    static std::string GetOrigionStr(std::string_view boneName);
    // `input` with the first `oldValue` at or after `startAt` replaced by `newValue`.
    static std::string ReplaceFirst(const std::string& input, const std::string& oldValue, const std::string& newValue,
                                    size_t startAt);
    // Stable in-place sort; `sortfun(earlier, later)` is true when the two neighbours must swap.
    // The passes are bounded by the list's length, so a test that is not strict cannot hang it.
    template <class T>
    static void bubblesort(std::vector<T>& data, const std::function<bool(const T&, const T&)>& sortfun) {
        const size_t n = data.size();
        for (size_t pass = 0; pass < n; ++pass) {
            bool swapped = false;
            for (size_t i = 1; i < n; ++i) {
                if (sortfun(data[i - 1], data[i])) {
                    std::swap(data[i - 1], data[i]);
                    swapped = true;
                }
            }
            if (!swapped) {
                return;
            }
        }
    }

    // Store links, the fan page and the review page (UtilsGameStoreLinks.cpp).

    // What the links need of the platform, installed as Services<UtilsGame::StoreLinkServices>: the
    // app's activity (a call it cannot serve throws, and the browser is used instead), the
    // distribution channel, and the host rotation of the configuration's host list (the next host
    // after the last one used for a service address). Without an activity the browser or the
    // link is used.
    // Filled by the platform wiring.
    struct StoreLinkServices {
        Hook<void(const std::string& pageUrl, const std::string& pageId)> openFacebookIntent;
        Hook<void()> openMarketActivity;
        Hook<bool()> isGooglePlayChannel;
        Hook<std::string(const std::string& service, const std::string& lastUsed)> fetchUrl;
    };
    // A market-link answer: an object with a numeric "type" (a number, or a text holding one) and
    // a text "url"; none for anything else.
    struct MarketReply {
        int64_t type = 0;
        std::string url;
    };
    static std::optional<MarketReply> readMarketReply(std::string_view body);
    // The address of the market-link request in flight or last failed; empty once one answered.
    static inline std::string lastMarketReqUrl;
    // The review page used when the configuration names none.
    static inline std::string defaultReviewUrl = "https://apps.apple.com/app/ketravo?action=write-review";
    // The schemes of the stores' own links ("market://details?id=...", "itms-apps://...").
    static inline const std::vector<std::string> storeSchemes = {"market", "itms-apps"};
    // Whether a link out of the game may be opened: a store's own link, or a web page of a host the
    // package names (the hosts of the fan page, community board and market settings, and those
    // listed in CONFIG_OF_LINK_HOSTS, comma-separated), over https, or plain http to the device
    // itself. Table rows, settings and server answers name these links, so any other scheme or host
    // is refused.
    static bool linkAllowed(const std::string& url);
    // The hosts a link may reach, comma-separated (for log lines).
    static std::string allowedLinkHosts();

    // Whether a store page opened, told exactly once: at once, when the market-link service
    // answers, or once its tries are spent and the store page was opened without it.
    using MarketOpened = std::function<void(bool opened)>;
    // The market-link service's tries: each on the host after the last one asked, after a pause
    // that doubles; a failing service is given up on rather than asked without end, and the store
    // page opens as it does without a service.
    static inline RetryPolicy marketRetry{4, 1.0f, 8.0f};

    static void openFacebookFunsUrl();
    static void openMarket(MarketOpened opened = {});
    // Asks the market-link service which page to open for `url`; an error or a time-out asks
    // again on the next host, as `marketRetry` allows.
    static void openMarket(const std::string& url, MarketOpened opened = {});
    // True when the store app or the link opened; a link that is no web or store address opens
    // nothing.
    static bool openMarketCore(const std::string& url);
    static bool isMycardSupport();
    static bool isBluePaySupport();
    static void writeReview();

    // Folder archives (UtilsGameZip.cpp).

    // Zip archive of a folder: every folder below it (names ending in "/"), then every file, by
    // their paths relative to it. The file is replaced whole or not at all. Failures are logged.
    static Status CompressDirectory(const std::string& sourcePath, const std::string& outputFilePath, int zipLevel);
    // The same archive as bytes.
    static Expected<std::vector<uint8_t>> CompressDirectory(const std::string& sourcePath, int zipLevel);
    // An archive of one entry holding `bytes`, dated now.
    static Expected<std::vector<uint8_t>> CompressEntry(const std::string& entryName, const std::vector<uint8_t>& bytes,
                                                        int zipLevel);
    // Unpacks an archive into a folder. Entries with absolute names, ".." components, links, or
    // more bytes than the limits allow are refused (logged, not written); each file is replaced
    // whole or not at all. Fails when the archive cannot be read or written.
    static Status DecompressToDirectory(const std::string& targetPath, const std::string& zipFilePath);
    static Status DecompressToDirectory(const std::vector<uint8_t>& source, const std::string& targetPath);
    static inline uint64_t maxUnzipEntryBytes = uint64_t(256) << 20;
    static inline uint64_t maxUnzipTotalBytes = uint64_t(1) << 30;

    // Host look-up (UtilsGameHostAddress.cpp).

    // The first IPv4 address of a host in dotted-decimal text; none (logged) when resolution
    // fails, none when the host has no IPv4 address.
    static std::optional<std::string> GetIPAddressString(const std::string& hostName);
    // The same as four bytes; a failed resolution throws std::runtime_error.
    static std::optional<std::array<uint8_t, 4>> GetIPAddress(const std::string& hostName);
};

} // namespace kt
