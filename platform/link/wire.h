// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link's wire format, shared by server and client.
//
// All integers are big-endian:
//   frame  = u32 bodyLength, body            bodyLength in [2, MaxMessageBytes - 4]
//   body   = u8 op, u8 fieldCount, fields    the body is consumed exactly, no trailing bytes
//   field  = u16 length, UTF-8 bytes         length <= MaxTextBytes, no NUL, valid UTF-8
//   ops    = 0x01 initiate (service, topic), 0x02 poke (item, text), 0x03 execute (command),
//            0x04 request (item)
//   reply  = one byte: 0x01 accepted, 0x00 refused; an accepted request is followed by its value as
//            one field (u16 length, UTF-8 bytes, length <= MaxTextBytes)
//   busy   = one byte 0x02 sent unasked to a connection the server will not serve (it is at its
//            cap), which it then closes
// A frame that breaks any of these rules gets no reply: the server closes the connection.

#include "platform/link/link.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

namespace pausaro::link::wire {

constexpr int HeaderBytes = 4;
constexpr int MaxBodyBytes = MaxMessageBytes - HeaderBytes;
static_assert(MaxTextBytes <= 0xFFFF, "field lengths are 16 bits");
static_assert(MaxBodyBytes > MaxTextBytes, "a frame must hold the largest text");

enum Op : quint8 { OpInitiate = 0x01, OpPoke = 0x02, OpExecute = 0x03, OpRequest = 0x04 };
constexpr char ReplyRefused = 0x00;
constexpr char ReplyAccepted = 0x01;
constexpr char ReplyBusy = 0x02;

struct Message
{
    Op op = OpInitiate;
    QStringList fields; // exactly as sent: every byte of every field is kept
};

enum class Take {
    Incomplete, // the frame at the front has not arrived in full (and breaks no rule so far)
    Frame,      // a frame was read: `message` holds it, `used` is its size in bytes
    Malformed,  // the frame at the front breaks a rule of the format
};

// Reads the frame at the front of `bytes`. An announced length out of range is Malformed at once,
// so whatever is Incomplete is shorter than MaxMessageBytes.
Take takeFrame(QByteArrayView bytes, Message &message, qsizetype &used);

// Builds a frame; empty when a field is over MaxTextBytes (such a frame would be refused anyway).
QByteArray buildFrame(Op op, const QStringList &fields);

} // namespace pausaro::link::wire
