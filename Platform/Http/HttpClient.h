#pragma once
// The engine's HTTP request client. Requests go, in order, to one worker thread that runs them
// through the transport; each response's callback runs on the game thread in the delivery
// stage of the next frame, in completion order.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "Http/HttpRequest.h"
#include "Http/HttpResponse.h"
#include "Http/HttpTransport.h"

namespace engine::network {

class HttpClient {
public:
    static HttpClient* getInstance();
    // Stops and joins the worker; queued requests and undelivered responses are dropped
    // (their callbacks never run) and released.
    static void destroyInstance();
    // When the client exists: stops and joins its worker, dropping what is queued or undelivered
    // as destroyInstance does, but keeps the client and its settings; a later send starts a new
    // worker.
    static void stopWorker();

    // Game thread. Retains the request until its callback has returned.
    void send(HttpRequest* request);

    // The default is a CurlTransport.
    void setTransport(std::shared_ptr<HttpTransport> transport);
    std::shared_ptr<HttpTransport> getTransport() const;

    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;

    // Blocks until the worker has nothing it can do (every request sent so far has been posted to
    // the game thread, or the worker waits on a request a test holds). False after maxMillis.
    bool waitIdle(int maxMillis = 10000);

    struct DeliveryBox;

private:
    struct Job {
        HttpRequest* request; // touched only on the game thread
        HttpTransfer transfer;
    };

    HttpClient();
    ~HttpClient();
    void workerLoop();
    void shutdown();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    std::atomic<bool> m_cancelled{false};
    std::shared_ptr<HttpTransport> m_transport;
    int m_connectTimeout = 30;
    int m_readTimeout = 60;
    std::thread m_worker;
    std::shared_ptr<DeliveryBox> m_box;
};

} // namespace engine::network
