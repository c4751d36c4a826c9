#include "Http/HttpClient.h"

#include <chrono>
#include <cstdint>
#include <exception>

#include "Http/CurlTransport.h"
#include "base/GameThreadQueue.h"
#include "base/Log.h"

namespace engine::network {

// Finished transfers waiting for the game thread. It outlives the client, so work already posted
// to the game thread finds it closed instead of a dead client.
struct HttpClient::DeliveryBox {
    struct Finished {
        HttpRequest* request;
        HttpTransferResult result;
        uint64_t sequence;
    };
    std::mutex mutex;
    HttpClient* client = nullptr; // null once closed
    std::deque<Finished> done;
    uint64_t lastSequence = 0;

    // Worker thread: files a finished transfer and returns its number.
    uint64_t add(HttpRequest* request, HttpTransferResult result) {
        std::lock_guard<std::mutex> lock(mutex);
        done.push_back(Finished{request, std::move(result), ++lastSequence});
        return lastSequence;
    }

    // Game thread: delivers, one callback at a time, what had arrived up to the given number.
    // Anything finishing meanwhile (a retry sent from a callback) waits for the next frame; work
    // dropped from the game thread's queue is picked up by the next delivery.
    void deliverUpTo(uint64_t sequence) {
        for (;;) {
            Finished item;
            HttpClient* target;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (!client || done.empty() || done.front().sequence > sequence) return;
                item = std::move(done.front());
                done.pop_front();
                target = client;
            }
            auto* response = new HttpResponse(item.request);
            response->setResponseCode(item.result.status);
            response->setResponseData(std::move(item.result.body));
            response->setErrorBuffer(item.result.error);
            item.request->release(); // the client's reference; the response holds its own
            const HttpRequest::Callback callback = response->getHttpRequest()->getCallback();
            if (callback) callback(target, response);
            response->release();
        }
    }

    // Game thread: closes the box and releases what never got delivered.
    void close() {
        std::deque<Finished> dropped;
        {
            std::lock_guard<std::mutex> lock(mutex);
            client = nullptr;
            dropped.swap(done);
        }
        for (Finished& item : dropped) item.request->release();
    }
};

namespace {

HttpClient* g_instance = nullptr;

struct ExitCleanup {
    ~ExitCleanup() { HttpClient::destroyInstance(); }
};

} // namespace

HttpClient* HttpClient::getInstance() {
    static ExitCleanup cleanup; // joins the worker before the program's statics go
    if (!g_instance) g_instance = new HttpClient();
    return g_instance;
}

void HttpClient::destroyInstance() {
    if (!g_instance) return;
    HttpClient* instance = g_instance;
    g_instance = nullptr;
    delete instance;
}

void HttpClient::stopWorker() {
    if (!g_instance) return;
    g_instance->shutdown();
    std::lock_guard<std::mutex> lock(g_instance->m_mutex);
    g_instance->m_stopping = false;
    g_instance->m_cancelled.store(false);
    // Work already posted to the game thread finds the old box closed.
    g_instance->m_box = std::make_shared<DeliveryBox>();
    g_instance->m_box->client = g_instance;
}

HttpClient::HttpClient() : m_transport(std::make_shared<CurlTransport>()), m_box(std::make_shared<DeliveryBox>()) {
    m_box->client = this;
}

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::shutdown() {
    std::shared_ptr<HttpTransport> transport;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        transport = m_transport;
    }
    m_cancelled.store(true);
    m_wake.notify_all();
    if (transport) transport->cancel();
    if (m_worker.joinable()) m_worker.join();
    for (Job& job : m_queue) job.request->release();
    m_queue.clear();
    m_box->close();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    request->retain();
    Job job{request, HttpTransfer{}};
    job.transfer.url = request->getUrl();
    job.transfer.isGet = request->getRequestType() == HttpRequest::Type::GET;
    job.transfer.cancelled = &m_cancelled;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        job.transfer.connectTimeoutSeconds = m_connectTimeout;
        job.transfer.readTimeoutSeconds = m_readTimeout;
        m_queue.push_back(std::move(job));
        if (!m_worker.joinable()) {
            // Out of threads or memory: the job stays queued and the next send tries again.
            try {
                m_worker = std::thread(&HttpClient::workerLoop, this);
            } catch (const std::exception& e) {
                engine::log("HTTP worker did not start (%s), the request waits for the next send", e.what());
            }
        }
    }
    m_wake.notify_one();
}

void HttpClient::workerLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) break;
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        std::shared_ptr<HttpTransport> transport = m_transport;
        lock.unlock();

        HttpTransferResult result = transport ? transport->perform(job.transfer) : HttpTransferResult{};
        const uint64_t sequence = m_box->add(job.request, std::move(result));
        std::shared_ptr<DeliveryBox> box = m_box;
        engine::postToGameThread([box, sequence] { box->deliverUpTo(sequence); });

        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
    m_busy = false;
    m_idle.notify_all();
}

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_transport = std::move(transport);
}

std::shared_ptr<HttpTransport> HttpClient::getTransport() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_transport;
}

void HttpClient::setTimeoutForConnect(int seconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connectTimeout = seconds > 0 ? seconds : 30;
}

int HttpClient::getTimeoutForConnect() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connectTimeout;
}

void HttpClient::setTimeoutForRead(int seconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readTimeout = seconds > 0 ? seconds : 60;
}

int HttpClient::getTimeoutForRead() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_readTimeout;
}

bool HttpClient::waitIdle(int maxMillis) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMillis);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_queue.empty() && !m_busy) return true;
        if (m_busy && m_transport && m_transport->isBlocked()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Short waits: a held transfer does not signal when it starts to wait.
        m_idle.wait_for(lock, std::chrono::milliseconds(2));
    }
}

} // namespace engine::network
