#include "server/Session.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/write.hpp>

#include <poll.h>

namespace server {
namespace {

namespace net = boost::asio;
namespace http = boost::beast::http;

/// What is read at once while the header comes, so that an idle connection holds little, and then for the body.
constexpr std::size_t HeaderReadBytes = std::size_t{2} << 10;
constexpr std::size_t BodyReadBytes = std::size_t{16} << 10;
/// The bytes that arrive before a connection is any further in the order of eviction.
constexpr std::uint64_t ProgressStep = 1024;

/// Whether the client has closed its end or reset the connection, which the socket tells at once.
bool ClientHasGone(int socket) {
    pollfd state{.fd = socket, .events = POLLRDHUP, .revents = 0};
    return poll(&state, 1, 0) > 0 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

class SteadyClock final : public Clock {
public:
    Time Now() const override { return std::chrono::steady_clock::now(); }

    std::unique_ptr<Alarm> MakeAlarm(const net::any_io_executor& where) override {
        return std::make_unique<Timer>(where);
    }

private:
    class Timer final : public Alarm {
    public:
        explicit Timer(const net::any_io_executor& where) : timer_(where) {}

        void Set(Time at, std::function<void()> ring) override {
            timer_.expires_at(at);
            timer_.async_wait([ring = std::move(ring)](boost::system::error_code problem) {
                if (!problem)
                    ring();
            });
        }
        void Cancel() override { timer_.cancel(); }

    private:
        net::steady_timer timer_;
    };
};

} // namespace

Clock& Clock::Steady() {
    static SteadyClock steady;
    return steady;
}

bool WorkQueue::Push(Job job) {
    {
        const std::scoped_lock locked(lock_);
        // What a free worker is about to take does not wait for a worker.
        if (stopped_ || jobs_.size() >= length_ + (workers_ - busy_))
            return false;
        jobs_.push_back(std::move(job));
    }
    if (watch_ != nullptr)
        watch_->Queued();
    ready_.notify_one();
    return true;
}

WorkQueue::Job WorkQueue::Pop() {
    std::unique_lock locked(lock_);
    ready_.wait(locked, [this] { return stopped_ || !jobs_.empty(); });
    if (stopped_)
        return {};
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    ++busy_;
    return job;
}

void WorkQueue::Serve() {
    while (const Job job = Pop()) {
        if (watch_ != nullptr)
            watch_->Run(job);
        else
            job();
        const std::scoped_lock locked(lock_);
        --busy_;
    }
}

void WorkQueue::Stop() {
    std::deque<Job> dropped;
    {
        const std::scoped_lock locked(lock_);
        stopped_ = true;
        dropped.swap(jobs_);
    }
    ready_.notify_all();
}

Service::Service(Endpoints& endpoints, const Limits& limits)
    : Answers(endpoints), Allowed(limits), Time(limits.Time != nullptr ? *limits.Time : Clock::Steady()),
      Table(limits.Connections, limits.HeldBytes, limits.ReservedBytes),
      Work(limits.QueuedRequests, HttpServer::WorkerCount, limits.Watch) {}

void Service::Enter(const std::shared_ptr<Session>& session) {
    const std::scoped_lock locked(lock_);
    sessions_.emplace(session.get(), session);
}

void Service::Leave(const Session* session) {
    const std::scoped_lock locked(lock_);
    sessions_.erase(session);
}

void Service::CloseAll() {
    std::vector<std::shared_ptr<Session>> open;
    {
        const std::scoped_lock locked(lock_);
        for (const auto& [_, session] : sessions_)
            if (auto alive = session.lock())
                open.push_back(std::move(alive));
    }
    for (const auto& session : open)
        session->CloseSoon(Allowed.StopGrace);
}

std::size_t Service::Sessions() const {
    const std::scoped_lock locked(lock_);
    return sessions_.size();
}

Session::Session(Service& service, net::ip::tcp::socket socket, const net::ip::address& from)
    : service_(service), stream_(std::move(socket)), timeUp_(service.Time.MakeAlarm(stream_.get_executor())),
      book_([this](std::size_t bytes) { return service_.Table.Book(place_, bytes, ConnectionTable::Use::Body); }),
      buffer_(MaxHeaderBytes + BodyReadBytes) {
    place_.From = from;
}

Session::~Session() {
    service_.Table.Leave(place_);
    service_.Leave(this);
}

void Session::Start() {
    service_.Enter(shared_from_this());
    // The table calls it while it holds its lock, which the session's end takes: the session must not end in it.
    place_.Evict = [session = weak_from_this(), where = stream_.get_executor()] {
        net::post(where, [session] {
            if (const auto alive = session.lock())
                alive->Close();
        });
    };
    reader_.emplace(book_);
    deadline_ = service_.Time.Now() + service_.Allowed.RequestTime;
    CloseAtDeadline();
    Read();
}

void Session::CloseAtDeadline() {
    counting_ = true;
    timeUp_->Set(deadline_, [session = weak_from_this()] {
        // An alarm that had rung already when it was cancelled still comes.
        if (const auto alive = session.lock(); alive && alive->counting_)
            alive->Close();
    });
}

void Session::StopCounting() {
    counting_ = false;
    timeUp_->Cancel();
}

void Session::CloseSoon(std::chrono::milliseconds grace) {
    net::post(stream_.get_executor(), [self = shared_from_this(), grace] {
        if (!self->writing_ || grace.count() == 0)
            self->Close();
        else
            self->stream_.expires_after(grace);
    });
}

void Session::Close() {
    boost::beast::error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    stream_.close();
}

void Session::Read() {
    const std::size_t wanted = reader_ && reader_->HeaderDone() ? BodyReadBytes : HeaderReadBytes;
    const auto room = buffer_.prepare(std::min(wanted, buffer_.max_size() - buffer_.size()));
    stream_.async_read_some(room, [self = shared_from_this()](boost::beast::error_code problem, std::size_t count) {
        if (problem)
            return; // Gone, or out of time: the connection closes with the last of its handlers.
        self->buffer_.commit(count);
        self->Received(count);
    });
}

void Session::Received(std::size_t count) {
    const std::uint64_t before = received_;
    received_ += count;
    const auto waiting = buffer_.data();
    buffer_.consume(reader_->Feed({static_cast<const char*>(waiting.data()), waiting.size()}));
    if (reader_->Refusal() != 0)
        return Refuse(reader_->Refusal());
    if (reader_->Done())
        return Dispatch();
    // Only a step of the progress changes the order of eviction, so a client that sends a byte at a time costs little.
    if (before / ProgressStep != received_ / ProgressStep)
        service_.Table.Progress(place_, received_);
    if (buffer_.size() >= buffer_.max_size())
        return Refuse(Status::HeaderTooLarge);
    if (reader_->AwaitsGoAhead() && !goAheadSent_)
        return SayGoAhead();
    Read();
}

void Session::SayGoAhead() {
    goAheadSent_ = true;
    static constexpr std::string_view GoAhead = "HTTP/1.1 100 Continue\r\n\r\n";
    net::async_write(stream_, net::buffer(GoAhead.data(), GoAhead.size()),
                     [self = shared_from_this()](boost::beast::error_code problem, std::size_t) {
                         if (!problem)
                             self->Read();
                     });
}

void Session::Dispatch() {
    StopCounting();
    service_.Table.StopReading(place_);
    Request request = reader_->Take();
    reader_.reset();
    buffer_ = boost::beast::flat_buffer(0);
    if (auto answer = service_.Answers.AnswerAtOnce(request))
        return Answer(std::move(*answer), "application/octet-stream");
    // The socket is left alone while the job waits: nothing else reads it or writes it until the job is done.
    const bool queued = service_.Work.Push(
        [self = shared_from_this(), request = std::move(request)]() mutable { self->Work(std::move(request)); });
    if (!queued)
        Refuse(Status::Busy);
}

void Session::Work(Request request) {
    if (ClientHasGone(stream_.socket().native_handle())) {
        net::post(stream_.get_executor(), [self = shared_from_this()] { self->Close(); });
        return;
    }
    request.Book = [this](std::size_t bytes) {
        return service_.Table.Book(place_, bytes, ConnectionTable::Use::Answer);
    };
    Response response = service_.Answers.Answer(request);
    net::post(stream_.get_executor(), [self = shared_from_this(), response = std::move(response)]() mutable {
        self->Answer(std::move(response), "application/octet-stream");
    });
}

void Session::Answer(Response response, const char* type) {
    answer_.result(static_cast<unsigned>(response.Code));
    answer_.set(http::field::content_type, type);
    answer_.keep_alive(false);
    answer_.body() = std::move(response.Body);
    answer_.prepare_payload();
    Write();
}

/// Answers at once, then reads what is left of the request, so that a client that sends it all before it reads gets
/// to read the answer, and one that waits for a go-ahead hears why it won't get one.
void Session::Refuse(int status) {
    StopCounting();
    service_.Table.StopReading(place_);
    drainAfter_ = reader_ && reader_->LeftUnread();
    if (reader_)
        reader_.reset();
    // What is still to come is read and dropped, so the body dropped now no longer counts against its address.
    service_.Table.GiveBack(place_);
    const auto reason = http::obsolete_reason(static_cast<http::status>(status));
    Answer({status, std::string(reason)}, "text/plain");
}

void Session::Write() {
    writing_ = true;
    stream_.expires_after(service_.Allowed.RequestTime);
    http::async_write(stream_, answer_, [self = shared_from_this()](boost::beast::error_code problem, std::size_t) {
        self->writing_ = false;
        if (problem || !self->drainAfter_)
            return;
        boost::beast::error_code ignored;
        self->stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
        self->answer_ = {};
        // What is left of the request is read within the request's own time.
        if (self->service_.Time.Now() < self->deadline_) {
            self->stream_.expires_never();
            self->CloseAtDeadline();
            self->buffer_ = boost::beast::flat_buffer(BodyReadBytes);
            self->Drain();
        }
    });
}

void Session::Drain() {
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(BodyReadBytes),
                            [self = shared_from_this()](boost::beast::error_code problem, std::size_t) {
                                if (!problem)
                                    self->Drain();
                            });
}

} // namespace server
