/*
 * Runs HTTP requests side by side on one libcurl multi handle, without threads of its own. Send
 * queues a transfer and returns; the work moves on only while Poll is called, which also hands
 * each finished reply to its completion. Failures take the same path, so a completion is called
 * from Poll and not from within Send.
 */
#include "platform/CurlHttp.h"

#include "platform/Handle.h"

#include <curl/curl.h>
#include <list>
#include <stdexcept>

namespace platform {

// libcurl holds the address of this object and of its request body, so it must stay in place once
// configured; a list node does.
struct CurlHttp::Transfer {
    engine::HttpRequest Request;
    Completion Done;
    std::size_t ReplyLimit;
    // Freed after the easy handle, being declared before it: libcurl uses the list without copying
    // it.
    Handle<curl_slist, curl_slist_free_all> Headers;
    Handle<CURL, curl_easy_cleanup> Easy{curl_easy_init()};
    engine::HttpReply Reply;
    bool Finished = false;

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // A count other than the one given makes libcurl abort the transfer. With a limit of 100
        // and 90 bytes held, 10 more are taken and 11 end it.
        if (transfer.Reply.Body.size() + count > transfer.ReplyLimit)
            return 0;
        transfer.Reply.Body.append(bytes, count);
        return count;
    }

    void Configure(std::chrono::milliseconds timeLimit) {
        CURL* easy = Easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, Request.Url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // A proxy could not reach a server on this machine.
        if (Request.Url.starts_with("http://127.0.0.1:"))
            curl_easy_setopt(easy, CURLOPT_PROXY, "");

        if (Request.Method == engine::HttpRequest::Verb::Put) {
            Headers.reset(curl_slist_append(nullptr, "Content-Type: application/octet-stream"));
            // A header without a value is left out, so libcurl doesn't wait for the server's
            // go-ahead before it sends a large body.
            curl_slist_append(Headers.get(), "Expect:");
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, Headers.get());
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            // The body may hold zero bytes, so its length is given rather than measured.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Request.Body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, Request.Body.data());
        }
    }

    // An HTTP error such as 404 still counts as a reply, with its status. A failed transfer loses
    // whatever part of the body had arrived and reports status 0.
    void Finish(CURLcode result) {
        long status = 0;
        if (result == CURLE_OK)
            curl_easy_getinfo(Easy.get(), CURLINFO_RESPONSE_CODE, &status);
        else
            Reply = {.NetworkError = true};
        Reply.Status = static_cast<int>(status);
        Finished = true;
    }
};

struct CurlHttp::State {
    HttpLimits Limits;
    Handle<CURLM, curl_multi_cleanup> Multi{curl_multi_init()};
    /// Declared after the multi handle, so that each transfer is closed before it.
    std::list<Transfer> Transfers;
};

CurlHttp::CurlHttp(HttpLimits limits) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw std::runtime_error("cannot start the network library");
    state_ = std::make_unique<State>(State{.Limits = limits});
}

CurlHttp::~CurlHttp() {
    // The handles must be closed before the library shuts down. Transfers still under way are
    // dropped without calling their completions.
    state_.reset();
    curl_global_cleanup();
}

void CurlHttp::Send(engine::HttpRequest request, Completion completion) {
    Transfer& transfer =
        state_->Transfers.emplace_back(Transfer{std::move(request), std::move(completion), state_->Limits.ReplyBytes});
    // Configured only once it is in the list, as the pointers given to libcurl would not survive a
    // move.
    transfer.Configure(state_->Limits.Time);
    if (curl_multi_add_handle(state_->Multi.get(), transfer.Easy.get()) != CURLM_OK)
        transfer.Finish(CURLE_FAILED_INIT);
}

void CurlHttp::Poll() {
    std::list<Transfer>& transfers = state_->Transfers;
    if (transfers.empty())
        return;

    int count = 0;
    curl_multi_perform(state_->Multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(state_->Multi.get(), &count))
        for (Transfer& transfer : transfers)
            if (message->msg == CURLMSG_DONE && transfer.Easy.get() == message->easy_handle)
                transfer.Finish(message->data.result);

    // Taken out first, since a completion may send the next request.
    std::list<Transfer> finished;
    // The iterator steps on before the splice, which would otherwise carry it into the other list.
    // Splicing keeps the transfer's address.
    for (auto next = transfers.begin(); next != transfers.end();)
        if (const auto transfer = next++; transfer->Finished)
            finished.splice(finished.end(), transfers, transfer);
    for (const Transfer& transfer : finished) {
        curl_multi_remove_handle(state_->Multi.get(), transfer.Easy.get());
        transfer.Done(transfer.Reply);
    }
}

} // namespace platform
