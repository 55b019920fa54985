#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>

namespace am {

// One queued chunk: a copy of the producer's frame record (only its time
// stamps are read later; its data pointers are neither owned nor followed)
// and the chunk's byte count.
template <typename T>
struct ring_frame
{
    T type;
    int len;
};

// A byte ring with a queue of frame records beside it. Producers put whole
// chunks, the encoder takes them back oldest first. put never waits.
// Thread-safe: every operation takes the ring's own lock.
template <typename T>
class ring_buffer
{
public:
    // 10 MiB: about 30 s of stereo planar-float audio at 44100 Hz, enough
    // for an encoder that falls behind for a while without growing memory.
    static constexpr int kDefaultCapacity = 10485760;

    explicit ring_buffer(int capacity = kDefaultCapacity)
        : _size(capacity > 0 ? capacity : 0)
        , _buf(_size > 0 ? new (std::nothrow) uint8_t[_size] : nullptr)
    {
    }

    ~ring_buffer()
    {
        delete[] _buf;
    }

    ring_buffer(const ring_buffer&) = delete;
    ring_buffer& operator=(const ring_buffer&) = delete;

    bool has_storage() const { return _buf != nullptr; }
    int capacity() const { return _size; }

    // Copies len bytes in and queues the frame record. A chunk that is
    // empty, larger than the free space (unread bytes are never
    // overwritten), or arrives without storage is dropped: returns false.
    bool put(const void* data, int len, const T& type)
    {
        std::lock_guard<std::mutex> guard(_lock);
        if (len <= 0 || !_buf || !data || len > _size - _used)
            return false;
        copy_in(static_cast<const uint8_t*>(data), len);
        _frames.push_back(ring_frame<T>{type, len});
        _used += len;
        return true;
    }

    // Takes the oldest chunk into buf (buf_size bytes) and its frame record
    // into type. Returns the chunk's length, or -1 when nothing is handed
    // back: no chunk queued, or the oldest chunk is longer than buf_size, in
    // which case it is dropped together with its bytes.
    int take(uint8_t* buf, int buf_size, T& type)
    {
        std::lock_guard<std::mutex> guard(_lock);
        if (_frames.empty() || !_buf)
            return -1;
        const ring_frame<T> entry = _frames.front();
        _frames.pop_front();
        _used -= entry.len;
        if (entry.len > buf_size || !buf) {
            _rpos = (_rpos + entry.len) % _size;
            return -1;
        }
        copy_out(buf, entry.len);
        type = entry.type;
        return entry.len;
    }

    // Queued chunks and their bytes, for callers that report back-pressure.
    int frames() const
    {
        std::lock_guard<std::mutex> guard(_lock);
        return int(_frames.size());
    }

    int pending_bytes() const
    {
        std::lock_guard<std::mutex> guard(_lock);
        return _used;
    }

private:
    void copy_in(const uint8_t* data, int len)
    {
        // A write that ended exactly at the end left the position at the
        // capacity; it continues at the start.
        if (_wpos >= _size)
            _wpos = 0;
        const int first = len < _size - _wpos ? len : _size - _wpos;
        memcpy(_buf + _wpos, data, size_t(first));
        if (first < len) {
            memcpy(_buf, data + first, size_t(len - first));
            _wpos = len - first;
        } else {
            _wpos += first;
        }
    }

    void copy_out(uint8_t* out, int len)
    {
        if (_rpos >= _size)
            _rpos = 0;
        const int first = len < _size - _rpos ? len : _size - _rpos;
        memcpy(out, _buf + _rpos, size_t(first));
        if (first < len) {
            memcpy(out + first, _buf, size_t(len - first));
            _rpos = len - first;
        } else {
            _rpos += first;
        }
    }

    std::deque<ring_frame<T>> _frames;
    const int _size;
    int _wpos = 0;
    int _rpos = 0;
    int _used = 0;
    uint8_t* _buf;
    mutable std::mutex _lock;
};

} // namespace am
