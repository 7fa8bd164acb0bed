#ifndef KELOSIM_SIMNETSERVICEDEFAULTS_H
#define KELOSIM_SIMNETSERVICEDEFAULTS_H

#include <cstdint>
#include <string>

#include "CSimConfigRegistry.h"

namespace kelosim {

// What a fresh device says of its time server and dynamic DNS: a time
// server configured and on, and the IP server account of dynamic DNS.
void SimFillNtp(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillDdns(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillIpFilter(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// Traffic marking on, with a DSCP value of its own for management, alarm,
// video and audio traffic.
void SimFillQos(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// Its mail: a server on the submission port with a user that logs in, a
// sender and two receivers, pictures attached 3 s apart.
void SimFillEmail(const SConfigContext& ctx, int32_t channel, uint8_t* block);

// Its wireless network: joined to an office network with WPA2-PSK (AES),
// addressed by DHCP with automatic DNS, under the device's own MAC; WPS on
// with a device PIN whose last digit is a valid WPS checksum; and a handful
// of networks in reach.
void SimFillWifi(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillWps(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillWpsPin(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillApList(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// The eight-digit WPS PIN that follows `pin` (seven digits and the WPS
// checksum); a deterministic walk, so tests know what a renewal gives.
std::string SimNextWpsPin(const std::string& pin);
// Whether the last digit of an eight-digit PIN is its WPS checksum.
bool SimWpsPinValid(const std::string& pin);

// UPnP out of the box: on, mapped by hand under the device's name, the HTTP,
// server, RTSP and HTTPS ports 80, 8000, 554 and 443 each mapped to itself.
void SimFillNat(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// What the router made of the NAT record, as the device reports it: nothing
// with UPnP off; on, each mapped port in effect at a documentation address,
// from the device's own ports to those written (by hand) or to ports the
// device chose (auto).
void SimOverlayUpnpState(const SConfigContext& ctx, int32_t channel, uint8_t* out);
// A SOCKS 5 proxy set up but off, with one local network that bypasses it.
void SimFillSocks(const SConfigContext& ctx, int32_t channel, uint8_t* block);

// Its registration with a video platform: set up but off, the platform's
// SIP server at a documentation address on 5060, registered for an hour with
// a heartbeat each minute, three missed heartbeats a time-out, main stream.
void SimFillGbtAccess(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// The 20-digit platform id of a video channel (by its number) and of an
// alarm input (by its number from 1, IP inputs from 33).
std::string SimGbtChannelId(uint32_t channel);
std::string SimGbtAlarmInId(uint32_t alarmIn);

// Its FTP servers: server 0 used, at an IPv4 address on port 21 with a
// user that logs in, uploads in one directory named after the device;
// server 1 set to nothing and not used.
void SimFillFtp(const SConfigContext& ctx, int32_t server, uint8_t* block);
// SNMP v2c on at port 161 with read and write communities and a trap
// target; v3 off but with a read-write and a read-only user set up.
void SimFillSnmp(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// HTTPS off on port 443; the certificates are CSimCertificates'.
void SimFillHttps(const SConfigContext& ctx, int32_t channel, uint8_t* block);

// Its system settings out of the box: every serial port 9600 8N1 without
// flow control as the console; daylight saving on from the last Sunday of
// March 02 h to the last Sunday of October 03 h, 60 minutes; the IR lamp on,
// telnet and ABF off.
void SimFillRs232(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillZoneAndDst(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillDevServer(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
