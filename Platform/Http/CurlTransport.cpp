/*
 * Runs one blocking GET on a curl handle made and freed within the call, so no connection is kept
 * for the next transfer. Both callbacks get the same state object from perform()'s stack: the body
 * callback appends to the result and enforces the size limit, and the progress callback polls the
 * cancel flag. perform() then turns curl's return code into a status with a body, or -1 with an
 * error text and no body.
 */
#include "Http/CurlTransport.h"

#include <curl/curl.h>
#include <mutex>

namespace engine::network {

namespace {

struct CurlState {
    std::vector<char>* body;
    const std::atomic<bool>* cancelled;
    bool tooLarge = false;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlState*>(user);
    const size_t bytes = size * count;
    // Checked before the append, so the limit itself still fits: with 16777000 bytes held, a chunk
    // of 216 is taken and one of 217 ends the transfer.
    if (t->body->size() + bytes > CurlTransport::kMaxBodyBytes) {
        // Curl reports only a write error, so this flag is how perform() knows the cause.
        t->tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    t->body->insert(t->body->end(), data, data + bytes);
    return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<CurlState*>(user);
    // Nonzero makes curl abort the transfer; without a flag it cannot be cancelled.
    return t->cancelled && t->cancelled->load() ? 1 : 0;
}

} // namespace

CurlTransport::CurlTransport() {
    // Not thread-safe in libcurl; done once, from the game thread that builds the client.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpTransferResult CurlTransport::perform(const HttpTransfer& transfer) {
    HttpTransferResult result;
    if (!transfer.isGet) {
        result.error = "unsupported request type";
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "curl_easy_init failed";
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    CurlState state{&result.body, transfer.cancelled};
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for time-outs, which is unsafe with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(transfer.connectTimeoutSeconds));
    // Limits the whole transfer, connecting included, not a single read.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(transfer.readTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    // Curl calls onProgress only while this is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // Error statuses such as 404 also arrive here, with their bodies.
        result.status = status > 0 ? status : -1;
    } else {
        result.status = -1;
        // Drops a partial body.
        result.body.clear();
        if (state.tooLarge) result.error = "response body too large";
        else result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    }
    curl_easy_cleanup(curl);
    return result;
}

} // namespace engine::network
