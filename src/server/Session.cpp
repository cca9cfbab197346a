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
/// How often the table hears that an answer being written moves.
constexpr auto TellMovingEvery = ConnectionTable::Stalled / 10;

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
      timeUp_(service.Time.MakeAlarm(executor_)), book_([this](std::size_t bytes) {
          const bool taken = Take(service_.Table, place_.Number(), bytes, ConnectionTable::Use::Body);
          bodyBooked_ = bodyBooked_ || taken;
          return taken;
      }),
      buffer_(MaxHeaderBytes + BodyReadBytes) {}

Session::~Session() = default;

void Session::Arrive(const net::ip::address& from) {
    from_ = from;
    // Its time counts from now, whether or not it waits for its first bytes before it has a place.
    deadline_ = service_.Time.Now() + service_.Allowed.RequestTime;
    const Arrival arrival = Greet();
    if (arrival == Arrival::Gone)
        return Close();
    Admit(arrival == Arrival::Bytes);
}

void Session::Admit(bool sentAlready) {
    // Its place can be given to another from the moment that it is taken, and its handle closes it then.
    ConnectionTable::Admission admission = service_.Table.Admit(from_, weak_from_this(), sentAlready);
    server::Drop(admission.Dropped);
    if (admission.Given) {
        waiting_ = {};
        return Start(std::move(admission.Given));
    }
    // A request is most often on its way as its connection is taken in, and may come a moment after.
    if (admission.OnceItSends && !waiting_) {
        // Its moment is counted from before its wait is seen, so that a clock moved since has it over at once.
        const Clock::Time until = service_.Time.Now() + ConnectionTable::NewPlace;
        waiting_ = service_.Table.WaitFor(from_);
        if (waiting_)
            return AwaitFirstBytes(until);
    }
    TurnAway();
}

void Session::AwaitFirstBytes(Clock::Time until) {
    timeUp_->Set(until, [session = weak_from_this()] {
        if (const auto alive = session.lock(); alive && alive->waiting_)
            alive->TurnAway();
    });
    stream_.socket().async_wait(net::socket_base::wait_read,
                                [self = shared_from_this()](boost::beast::error_code problem) {
                                    if (problem || !self->waiting_)
                                        return;
                                    self->timeUp_->Cancel();
                                    const Arrival arrival = self->Greet();
                                    if (arrival == Arrival::Gone)
                                        return self->Close();
                                    self->Admit(arrival == Arrival::Bytes);
                                });
}

void Session::TurnAway() {
    waiting_ = {};
    Become(Phase::Closed);
    static constexpr std::string_view Unavailable =
        "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\n"
        "Content-Length: 19\r\nConnection: close\r\n\r\nService Unavailable";
    net::ip::tcp::socket& socket = stream_.socket();
    boost::system::error_code ignored;
    socket.non_blocking(true, ignored);
    net::write(socket, net::buffer(Unavailable.data(), Unavailable.size()), ignored);
    socket.shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    // What the client has sent already is read, so that closing does not reset the connection before it reads this.
    char scrap[4096];
    socket.read_some(net::buffer(scrap), ignored);
    socket.close(ignored);
}

Session::Arrival Session::Greet() {
    boost::beast::error_code problem;
    stream_.socket().non_blocking(true, problem);
    if (problem)
        return Arrival::Nothing;
    const std::size_t count = stream_.socket().read_some(buffer_.prepare(HeaderReadBytes - buffer_.size()), problem);
    if (problem == net::error::would_block)
        return Arrival::Nothing;
    // Reset, or closed before it said anything: there is nobody to answer.
    if (problem || count == 0)
        return Arrival::Gone;
    buffer_.commit(count);
    greeted_ += count;
    return Arrival::Bytes;
}

void Session::Start(ConnectionTable::Place place) {
    place_ = std::move(place);
    reader_.emplace(book_);
    CloseAt(deadline_);
    if (greeted_ == 0)
        return Read();
    Received(std::exchange(greeted_, 0));
}

void Session::Become(Phase phase) {
    const Phase was = phase_;
    if (was == Phase::Closed)
        return;
    phase_ = phase;
    // Only a request still coming and a refused one being drained are closed when their time is up.
    if (was == Phase::Reading || was == Phase::Draining)
        timeUp_->Cancel();
    ConnectionTable& table = service_.Table;
    switch (phase) {
    case Phase::Reading: break;
    case Phase::Answering:
    case Phase::Refusing:
        // Whole, or refused: it no longer gives way to a newcomer.
        table.Enter(place_.Number(), ConnectionTable::Phase::Answering);
        break;
    case Phase::Writing:
        // The table learns that an answer is being written once the socket can't take it at once.
        if (was == Phase::Reading)
            table.Enter(place_.Number(), ConnectionTable::Phase::Answering);
        break;
    case Phase::Draining: table.Enter(place_.Number(), ConnectionTable::Phase::Draining); break;
    case Phase::Closed:
        // It leaves the table with all that it held.
        place_ = {};
        break;
    }
}

void Session::Drop(std::shared_ptr<Closable> self) {
    net::post(executor_, [session = std::static_pointer_cast<Session>(std::move(self))] { session->Close(); });
}

void Session::CloseSoon(std::shared_ptr<Session> session, std::chrono::milliseconds grace) {
    const net::any_io_executor where = session->executor_;
    net::post(where, [session = std::move(session), grace] {
        const Phase now = session->phase_;
        if ((now != Phase::Writing && now != Phase::Refusing) || grace.count() == 0)
            session->Close();
        else
            session->stream_.expires_after(grace);
    });
}

void Session::CloseAt(Clock::Time at) {
    timeUp_->Set(at, [session = weak_from_this()] {
        // An alarm that had rung already when it was cancelled still comes. One that was set while the request was
        // read rings no earlier than the moment of draining that may follow it, so the phase alone decides.
        const auto alive = session.lock();
        if (alive && (alive->phase_ == Phase::Reading || alive->phase_ == Phase::Draining))
            alive->Close();
    });
}

void Session::Close() {
    waiting_ = {};
    if (phase_ == Phase::Closed)
        return;
    Become(Phase::Closed);
    if (!stream_.socket().is_open())
        return;
    boost::beast::error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    stream_.close();
}

bool Session::Take(ConnectionTable& table, ConnectionTable::Id place, std::size_t bytes, ConnectionTable::Use use) {
    const ConnectionTable::Booking booking = table.Book(place, bytes, use);
    for (const ConnectionTable::Handle& other : booking.Dropped)
        server::Drop(other);
    return booking.Taken;
}

void Session::Read() {
    const std::size_t wanted = reader_->HeaderDone() ? BodyReadBytes : HeaderReadBytes;
    const auto room = buffer_.prepare(std::min(wanted, buffer_.max_size() - buffer_.size()));
    stream_.async_read_some(room, [self = shared_from_this()](boost::beast::error_code problem, std::size_t count) {
        if (problem || self->phase_ != Phase::Reading)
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
    // Only its first bytes and each step after change the order of eviction, so a byte at a time costs little. A
    // request that came whole at once is answered before anything could need to know.
    if (before == 0 || before / ProgressStep != received_ / ProgressStep)
        service_.Table.Progress(place_.Number(), received_);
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
                         if (!problem && self->phase_ == Phase::Reading)
                             self->Read();
                     });
}

void Session::Dispatch() {
    Become(Phase::Answering);
    Request request = reader_->Take();
    reader_.reset();
    buffer_ = boost::beast::flat_buffer(0);
    if (auto answer = service_.Answers.AnswerAtOnce(request)) {
        request = {};
        if (bodyBooked_)
            service_.Table.GiveBack(place_.Number(), ConnectionTable::Use::Body);
        return Answer(std::move(*answer), "application/octet-stream");
    }
    HearTheClient();
    const bool queued =
        service_.Work.Push([self = OnItsThread(shared_from_this(), executor_), place = place_.Number(),
                            request = std::move(request)]() mutable { Work(self, place, std::move(request)); });
    if (!queued)
        Refuse(Status::Busy);
}

void Session::HearTheClient() {
    // On the socket itself, since the stream keeps one deadline for a read and a write together, and this read waits
    // for nothing in particular: it ends when the connection closes, whatever closes it.
    stream_.socket().async_read_some(net::buffer(scrap_),
                                     [self = shared_from_this()](boost::beast::error_code problem, std::size_t count) {
                                         // A client that has closed its sending end still waits for its answer.
                                         if (problem == net::error::eof)
                                             return;
                                         if (problem)
                                             return self->Close();
                                         // A connection carries one request: what comes after it is dropped, up to a
                                         // point.
                                         self->dropped_ += count;
                                         if (self->dropped_ < LingerBytes)
                                             self->HearTheClient();
                                     });
}

void Session::Work(const std::shared_ptr<Session>& self, ConnectionTable::Id place, Request request) {
    // It may have gone while it waited, and then gets no answer, and no work is done for it. Should it go while the
    // answer is made, its place has left the table, which then refuses what is booked for it.
    if (self->phase_ == Phase::Closed)
        return;
    ConnectionTable& table = self->service_.Table;
    request.Book = [&table, place](std::size_t bytes) {
        return Take(table, place, bytes, ConnectionTable::Use::Answer);
    };
    Response response = self->service_.Answers.Answer(request);
    // Its body is no longer needed once the answer is made, before the answer is sent.
    request = {};
    if (self->bodyBooked_)
        table.GiveBack(place, ConnectionTable::Use::Body);
    net::post(self->executor_, [self, response = std::move(response)]() mutable {
        if (self->phase_ != Phase::Closed)
            self->Answer(std::move(response), "application/octet-stream");
    });
}

void Session::Answer(Response response, const char* type) {
    if (phase_ != Phase::Refusing)
        Become(Phase::Writing);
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
    const bool leftUnread = reader_ && reader_->LeftUnread();
    reader_.reset();
    buffer_ = boost::beast::flat_buffer(0);
    Become(leftUnread ? Phase::Refusing : Phase::Writing);
    // What is still to come is read and dropped, so the body dropped now no longer counts against its source.
    service_.Table.GiveBack(place_.Number(), ConnectionTable::Use::Body);
    const auto reason = http::obsolete_reason(static_cast<http::status>(status));
    Answer({status, std::string(reason)}, "text/plain");
}

void Session::Write() {
    stream_.expires_after(service_.Allowed.RequestTime);
    writer_.emplace(answer_);
    WriteSome();
}

void Session::WriteSome() {
    // In pieces, each as much as the socket takes at once, so that the table knows whether the answer is moving.
    http::async_write_some(stream_, *writer_,
                           [self = shared_from_this()](boost::beast::error_code problem, std::size_t count) {
                               if (problem || self->phase_ == Phase::Closed)
                                   return self->Close();
                               if (self->writer_->is_done())
                                   return self->Written();
                               // Only an answer that the socket can't take at once needs the table to know that
                               // it is being written, and then now and again that it moves, well within the time
                               // after which it would count as stalled.
                               const Clock::Time now = self->service_.Time.Now();
                               if (count > 0 && (!self->toldMoving_ || now - *self->toldMoving_ >= TellMovingEvery)) {
                                   self->service_.Table.Sent(self->place_.Number());
                                   self->toldMoving_ = now;
                               }
                               self->WriteSome();
                           });
}

void Session::Written() {
    // Its last byte is with the socket: what it booked is given back, and its memory let go of; at once as it leaves
    // the table, when it closes now.
    writer_.reset();
    answer_ = {};
    if (phase_ != Phase::Refusing)
        return Close();
    service_.Table.GiveBack(place_.Number(), ConnectionTable::Use::Answer);
    boost::beast::error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    stream_.expires_never();
    // It has had its answer: the first to give way to a newcomer. Its moment is counted from before the table hears
    // of it, so that a clock moved since has it over at once.
    const Clock::Time until = std::min(deadline_, service_.Time.Now() + LingerTime);
    Become(Phase::Draining);
    CloseAt(until);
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
