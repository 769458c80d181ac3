// Settings of this deployment of the page. An empty value keeps the game's built-in default; a
// query parameter of the same meaning (?version-url=...&probe-url=...) overrides both.
//   versionUrl: the published version file, a plain-text number (default: the project's file)
//   probeUrl:   the connectivity probe; any answer counts, but a status of 400 or more that the
//               page can read (same origin, or allowed by CORS) (default: https://example.com/)
// A page served over HTTPS can only reach https:// addresses.
globalThis.VANTREL_CONFIG = {
  versionUrl: '',
  probeUrl: '',
};
