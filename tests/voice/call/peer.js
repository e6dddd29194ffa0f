// A WebRTC peer on this machine standing in for the realtime voice service in the call test. It reads the
// call page's offer as one JSON line on stdin ({"sdp": ...}), prints its answer as one JSON line
// ({"sdp": ...}), then plays the service's part on the "oai-events" channel: when "response.create" arrives
// it sends a transcription of the user, the start of its audio output, a transcript of its reply and the end
// of its audio output. Every step is printed as a JSON line ({"step": ...}) for the test to follow.
"use strict";
const dgram = require("dgram");
const readline = require("readline");
const { RTCPeerConnection, Message, classes, methods } = require("werift");
const { parseMessage } = require("werift-ice");

function say(object) {
  process.stdout.write(JSON.stringify(object) + "\n");
}

const events = [
  { type: "response.created" },
  { type: "conversation.item.input_audio_transcription.completed", item_id: "item-user-1", transcript: "Hello there" },
  { type: "output_audio_buffer.started" },
  { type: "response.output_audio_transcript.done", item_id: "item-assistant-1", transcript: "Hi, good to hear you." },
  { type: "output_audio_buffer.stopped" },
];

// werift asks a STUN server for its outside address before it answers and, given none, looks up a public one: on
// a machine without a name server that lookup alone waits five seconds, which the hosted service never does. The
// stand-in answers its own STUN queries on loopback instead.
const stunPort = new Promise((resolve) => {
  const socket = dgram.createSocket("udp4");
  socket.on("message", (data, from) => {
    const request = parseMessage(data);
    if (!request || request.messageMethod !== methods.BINDING || request.messageClass !== classes.REQUEST) return;
    const response = new Message(methods.BINDING, classes.RESPONSE, request.transactionId);
    response.setAttribute("XOR-MAPPED-ADDRESS", [from.address, from.port]);
    socket.send(response.bytes, from.port, from.address);
  });
  socket.bind(0, "127.0.0.1", () => resolve(socket.address().port));
});

async function answer(offerSdp) {
  const pc = new RTCPeerConnection({ iceServers: [{ urls: `stun:127.0.0.1:${await stunPort}` }] });
  pc.onDataChannel.subscribe((channel) => {
    say({ step: "channel", label: channel.label });
    channel.onMessage.subscribe((data) => {
      let event;
      try { event = JSON.parse(data.toString()); } catch (_) { return; }
      say({ step: "received", type: event.type });
      if (event.type !== "response.create") return;
      // Spaced out so the page and the app see each event on its own.
      events.forEach((e, i) => setTimeout(() => channel.send(JSON.stringify(e)), 100 * (i + 1)));
    });
  });
  pc.connectionStateChange.subscribe((state) => say({ step: "state", state }));
  await pc.setRemoteDescription({ type: "offer", sdp: offerSdp });
  await pc.setLocalDescription(await pc.createAnswer());
  say({ sdp: pc.localDescription.sdp });
}

const lines = readline.createInterface({ input: process.stdin });
lines.on("line", (line) => {
  let offer;
  try { offer = JSON.parse(line); } catch (_) { return; }
  answer(offer.sdp).catch((error) => { say({ step: "error", message: String(error) }); process.exit(1); });
});
lines.on("close", () => process.exit(0));
// Loading werift takes seconds on a busy machine: the test offers the call only once the peer is listening.
say({ step: "ready" });
