// Settings of this deployment of the page. An empty value keeps the game's built-in default; a
// query parameter of the same meaning (?version-url=...&probe-url=...) overrides both.
//   versionUrl: the published version file, a plain-text number (default: version.txt beside the
//               page, which the build writes with the build's own version)
//   probeUrl:   the connectivity probe; any answer counts, but a status of 400 or more that the
//               page can read (same origin, or allowed by CORS) (default: version.txt too)
// A page served over HTTPS can only reach https:// addresses, and only the origins its
// Content-Security-Policy names (its own, and those given to cmake -DVANTREL_WEB_CONNECT=...).
globalThis.VANTREL_CONFIG = {
  versionUrl: '',
  probeUrl: '',
};
