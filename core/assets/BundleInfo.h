#pragma once
// One asset bundle file: where it comes from (the save folder, the application package or the
// content server), bringing it into the save folder, opening it, counting its holders and
// unloading it. Stepped by the bundle resources that need it, once per frame.
#include "engine/AssetBundle.h"
#include "engine/Coroutine.h"
#include "engine/Expected.h"
#include "engine/Ref.h"
#include "engine/WebRequest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

enum class ResStatu : int32_t { NULL_ = 0, WEB_LOADING = 1, INNER_LOADING = 2, READY = 3, ERROR = 4, COMPLETE = 5 };

// Anchored: its fetch steps watch its lifetime.
class BundleInfo : public engine::Anchored {
public:
    // `name` must already be a safe relative path (the index refuses any other).
    explicit BundleInfo(std::string name);
    ~BundleInfo();
    BundleInfo(const BundleInfo&) = delete;
    BundleInfo& operator=(const BundleInfo&) = delete;

    std::string bundleName;
    int32_t RelationNum = 0;
    std::vector<std::string> depences;
    uint32_t DownloadSize = 0;

    engine::AssetBundle* Bundle() const { return m_bundle.get(); }
    ResStatu Statu() const { return m_statu; }
    int32_t Errno() const { return m_errno; }
    int32_t refCount() const { return m_refCount; }
    const std::string& filepath() const { return m_filepath; }
    const std::string& url() const { return m_url; }
    bool isFromWeb() const { return m_isFromWeb; }
    float errorTime() const { return m_errortime; }
    const std::shared_ptr<engine::WWW>& request() const { return m_www; }
    // The newest manifest does not list the bundle, so nothing can verify a download of it.
    bool isUnverified() const { return m_unverified; }
    // An unverified download was refused by the size cap: the bundle is not fetched again for the
    // life of this record.
    bool isRefused() const { return m_refused; }

    // Whether `url` names a content server, the only place an unverified bundle is fetched from (never
    // a local path): http or https, in any letter case, with something after the scheme.
    static bool isContentServerUrl(std::string_view url);

    // One more holder; a saved bundle is opened at once.
    void obtBundle();
    // One holder less; the last one unloads the bundle (the file stays).
    void releaseBundle();
    // After a resource took its asset out: a bundle that serves one resource path only is unloaded.
    void onloaded();
    float getProgress() const;
    // Advances the state by one frame; true when the bundle is open and usable.
    bool onUpdate();
    void setErrorTag(int32_t errorNumber);
    // Takes the bundle straight from a finished request, without writing a file (state COMPLETE).
    void loadFileFromCache(std::shared_ptr<engine::WWW> request);

    // Unpacks the first entry of a zip archive in memory into `filepath`, through "<filepath>.dtmp"
    // and a rename (file and folder synced), refusing more than `cap` bytes (a Range error) and,
    // when `md5Hex` is a digest, other contents (Format). An Io error is the disk's.
    static Status unzipFirstEntry(const std::vector<uint8_t>& bytes, const std::string& filepath, uint64_t cap,
                                  std::string_view md5Hex);

private:
    bool tryCreateFromFile();
    void releaseTruly();
    void startFetch();
    void loadFileWWW();
    void saveDownLoadDatas(const std::vector<uint8_t>& bytes);
    // Unpacks a download into the bundle file. An Io error is the disk's (saving may be retried);
    // any other kind is content that can never be saved.
    Status unZipAndSave(const std::vector<uint8_t>& bytes);
    void onDownLoadError(const std::string& error);
    // An unverified download that the size cap refused: logged once, never fetched again.
    void refuse(const std::string& why);

    std::unique_ptr<engine::AssetBundle> m_bundle;
    ResStatu m_statu = ResStatu::NULL_;
    int32_t m_errno = 0;
    int32_t m_refCount = 0;
    std::string m_filepath;
    std::string m_url;
    std::shared_ptr<engine::WWW> m_www;
    bool m_isFromWeb = false;
    float m_errortime = 0.0f;
    engine::Coroutine m_fetch;
    bool m_unverified = false;
    bool m_unverifiedLogged = false;
    bool m_noServerLogged = false;
    bool m_refused = false;

    friend class ResourceManager;
    // Used while the index is built: the records `depences` names, and the walk's visit mark.
    std::vector<BundleInfo*> m_depRecords;
    uint32_t m_visitStamp = 0;
};

} // namespace kt
