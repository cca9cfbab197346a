#include "server/Session.h"

#include "server/Endpoints.h"
#include "server/Service.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>

namespace server {
namespace {

namespace net = boost::asio;
namespace http = boost::beast::http;
using namespace std::chrono_literals;

/// What is read at once while the header comes, so that an idle connection holds little, and then for the body.
constexpr std::size_t HeaderReadBytes = std::size_t{2} << 10;
constexpr std::size_t BodyReadBytes = std::size_t{16} << 10;
/// The bytes that arrive before a connection is any further in the order of eviction.
constexpr std::uint64_t ProgressStep = 1024;
/// How long, and how much, the rest of a refused request is read before the connection closes all the same.
constexpr auto LingerTime = 2s;
constexpr std::size_t LingerBytes = std::size_t{64} << 10;

/// The session, for a worker: whichever copy of it goes last, the session is let go of on its own thread.
std::shared_ptr<Session> OnItsThread(std::shared_ptr<Session> session, net::any_io_executor where) {
    Session* const raw = session.get();
    return {raw, [session = std::move(session), where = std::move(where)](Session*) mutable {
                net::post(where, [last = std::move(session)] {});
            }};
}

} // namespace

Session::Session(Service& service, net::ip::tcp::socket socket)
    : service_(service), stream_(std::move(socket)), executor_(stream_.get_executor()),
      timeUp_(service.Time.MakeAlarm(executor_)),
      book_([this](std::size_t bytes) { return Take(bytes, ConnectionTable::Use::Body); }),
      buffer_(MaxHeaderBytes + BodyReadBytes) {}

Session::~Session() {
    if (place_)
        service_.Table.Leave(*place_);
    service_.Leave(this);
}

void Session::Start(ConnectionTable::Id place) {
    place_ = place;
    service_.Enter(shared_from_this());
    reader_.emplace(book_);
    deadline_ = service_.Time.Now() + service_.Allowed.RequestTime;
    CloseAt(deadline_);
    // What has come before it was accepted is taken at once, so that a request sent whole and waiting to be read is
    // not yet another silent connection to give way to the next newcomer.
    boost::beast::error_code problem;
    stream_.socket().non_blocking(true, problem);
    const std::size_t count = problem ? 0 : stream_.socket().read_some(buffer_.prepare(HeaderReadBytes), problem);
    if (problem || count == 0)
        return Read();
    buffer_.commit(count);
    Received(count);
}

void Session::Drop(std::shared_ptr<Closable> self) {
    net::post(executor_, [session = std::static_pointer_cast<Session>(std::move(self))] { session->Close(); });
}

void Session::CloseSoon(std::shared_ptr<Session> session, std::chrono::milliseconds grace) {
    const net::any_io_executor where = session->executor_;
    net::post(where, [session = std::move(session), grace] {
        if (!session->writing_ || grace.count() == 0)
            session->Close();
        else
            session->stream_.expires_after(grace);
    });
}

void Session::CloseAt(Clock::Time at) {
    counting_ = true;
    timeUp_->Set(at, [session = weak_from_this()] {
        // An alarm that had rung already when it was cancelled still comes.
        if (const auto alive = session.lock(); alive && alive->counting_)
            alive->Close();
    });
}

void Session::StopCounting() {
    counting_ = false;
    timeUp_->Cancel();
}

void Session::Close() {
    gone_ = true;
    StopCounting();
    if (!stream_.socket().is_open())
        return;
    boost::beast::error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    stream_.close();
}

bool Session::Take(std::size_t bytes, ConnectionTable::Use use) {
    const ConnectionTable::Booking booking = service_.Table.Book(*place_, bytes, use);
    for (const ConnectionTable::Handle& other : booking.Dropped)
        server::Drop(other);
    return booking.Taken;
}

void Session::Read() {
    const std::size_t wanted = reader_->HeaderDone() ? BodyReadBytes : HeaderReadBytes;
    const auto room = buffer_.prepare(std::min(wanted, buffer_.max_size() - buffer_.size()));
    stream_.async_read_some(room, [self = shared_from_this()](boost::beast::error_code problem, std::size_t count) {
        if (problem)
            return; // Gone, or closed: the connection ends with the last of its handlers.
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
    // Only its first bytes and each step after change the order of eviction, so a byte at a time costs little.
    if (before == 0 || before / ProgressStep != received_ / ProgressStep)
        service_.Table.Progress(*place_, received_);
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
    service_.Table.Answering(*place_);
    Request request = reader_->Take();
    reader_.reset();
    buffer_ = boost::beast::flat_buffer(0);
    if (auto answer = service_.Answers.AnswerAtOnce(request))
        return Answer(std::move(*answer), "application/octet-stream");
    Watch();
    const bool queued =
        service_.Work.Push([self = OnItsThread(shared_from_this(), executor_), request = std::move(request)]() mutable {
            Work(self, std::move(request));
        });
    if (!queued)
        Refuse(Status::Busy);
}

void Session::Watch() {
    // On the socket itself, since the stream keeps one deadline for a read and a write together, and this read waits
    // for nothing in particular: it ends when the connection closes, whatever closes it.
    stream_.socket().async_read_some(net::buffer(scrap_),
                                     [self = shared_from_this()](boost::beast::error_code problem, std::size_t count) {
                                         // A client that has closed its sending end still waits for its answer.
                                         if (problem == net::error::eof)
                                             return;
                                         if (problem) {
                                             self->gone_ = true;
                                             return self->Close();
                                         }
                                         // A connection carries one request: what comes after it is dropped, up to a
                                         // point.
                                         self->dropped_ += count;
                                         if (self->dropped_ < LingerBytes)
                                             self->Watch();
                                     });
}

void Session::Work(const std::shared_ptr<Session>& self, Request request) {
    // It may have gone while it waited, and then gets no answer, and no work is done for it.
    if (self->gone_)
        return;
    Response response;
    request.Book = [&self](std::size_t bytes) { return self->Take(bytes, ConnectionTable::Use::Answer); };
    try {
        response = self->service_.Answers.Answer(request);
    } catch (const std::bad_alloc&) {
        response = {Status::Busy, "Busy"};
    } catch (...) {
        response = {Status::Failed, "Failed"};
    }
    net::post(self->executor_, [self, response = std::move(response)]() mutable {
        if (!self->gone_)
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

/// Answers at once, then reads what is left of the request for a moment, so that a client that sends it all before it
/// reads gets to read the answer, and one that waits for a go-ahead hears why it won't get one.
void Session::Refuse(int status) {
    StopCounting();
    service_.Table.Answering(*place_);
    lingerAfter_ = reader_ && reader_->LeftUnread();
    reader_.reset();
    buffer_ = boost::beast::flat_buffer(0);
    // What is still to come is read and dropped, so the body dropped now no longer counts against its source.
    service_.Table.GiveBack(*place_);
    const auto reason = http::obsolete_reason(static_cast<http::status>(status));
    Answer({status, std::string(reason)}, "text/plain");
}

void Session::Write() {
    writing_ = true;
    stream_.expires_after(service_.Allowed.RequestTime);
    http::async_write(stream_, answer_, [self = shared_from_this()](boost::beast::error_code problem, std::size_t) {
        self->writing_ = false;
        if (problem || !self->lingerAfter_)
            return self->Close();
        self->Linger();
    });
}

void Session::Linger() {
    boost::beast::error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    answer_ = {};
    // It has had its answer: the first to give way to a newcomer.
    service_.Table.Draining(*place_);
    stream_.expires_never();
    CloseAt(std::min(deadline_, service_.Time.Now() + LingerTime));
    dropped_ = 0;
    Drain();
}

void Session::Drain() {
    stream_.async_read_some(net::buffer(scrap_),
                            [self = shared_from_this()](boost::beast::error_code problem, std::size_t count) {
                                self->dropped_ += count;
                                if (problem || self->dropped_ >= LingerBytes)
                                    return self->Close();
                                self->Drain();
                            });
}

} // namespace server
